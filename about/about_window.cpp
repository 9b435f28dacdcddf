#include "about/about_window.h"

namespace vellisk {

TfrmAbout::TfrmAbout(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Vellisk"));
    setFixedSize(463, 306);
    // The About window never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace vellisk
