#include "encoder/vtoc_panel.h"

#include <array>

#include "model/colour_table.h"
#include "platform/control_builder.h"
#include "platform/qt_text.h"

namespace vellisk {

TVtoC::TVtoC(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TVtoC"));
    resize(553, 378);
    QPalette own = palette();
    own.setColor(QPalette::Window, to_qcolor(panel_background));
    setPalette(own);
    setAutoFillBackground(true);

    static const std::array<ControlRow, 2> rows{{
        {.name = "vtocAbbv", .kind = Kind::Label, .place = {80, 56, 97, 13}, .text = "9999 Giga Ohms"},
        {.name = "VtoC_txt", .kind = Kind::Edit, .place = {48, 32, 89, 21}, .tab_order = 0},
    }};
    build_controls(this, rows);
}

} // namespace vellisk
