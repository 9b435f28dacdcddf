// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/about_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <filesystem>

#include "about/about_layout.h"
#include "accessibility/accessibility.h"
#include "desktop/fixed_window_size.h"
#include "desktop/focus_hand_back.h"
#include "desktop/message_box.h"
#include "desktop/website.h"
#include "desktop/window_placement.h"
#include "form_base/qt_text.h"
#include "forms/control_builder.h"
#include "forms/fonts.h"
#include "forms/link_keys.h"
#include "resources/pictures.h"
#include "version/buildinf.h"

namespace vellisk {

namespace {

std::filesystem::path program_file()
{
    return std::filesystem::path(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent)
    // A title and nothing else on the title bar: Close is the way out.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Vellisk"));
    setWindowIcon(main_icon());
    setFont(make_font(ms_sans_serif));
    setFixedSize(about_client_width, about_client_height);
    hold_fixed_size(this);
    // The About window never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    hand_focus_back_on_close(this);

    build_controls(this, about_rows());

    Image1 = control(this, about::Image1);
    Image2 = control(this, about::Image2);
    lblVers = control(this, about::lblVers);
    Label5 = control(this, about::Label5);
    Button1 = control(this, about::Button1);
    Edit1 = control(this, about::Edit1);

    // Pictures sit at the top-left of their area, the icon at its own size.
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(main_icon_image()));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawing and scaling the portrait is most of the window's making, which
    // comes before the main window's first frame: it waits until the window
    // is first made ready to be seen, shown or grabbed.
    Image2->installEventFilter(this);

    connect(Button1, &QPushButton::clicked, this, guarded([this](bool) { Button1Click(); }));
    Label5->installEventFilter(this);
    give_words();

    guarded([this] { FormCreate(); })();
}

void TfrmAbout::give_words()
{
    // The link is reached from the keyboard after the address box, and Close
    // still has the focus when the window opens.
    connect(new LinkKeys(Label5), &LinkKeys::activated, this, guarded([this] { Label5Click(); }));
    present_as_link(Label5, guarded([this] { Label5Click(); }));
    setTabOrder(Edit1, Label5);
    Button1->setFocus();
    Edit1->setAccessibleName(QStringLiteral("Website"));
    Image1->setAccessibleName(QStringLiteral("Vellisk icon"));
    Image2->setAccessibleName(QStringLiteral("Portrait of the author"));
}

void TfrmAbout::FormCreate()
{
    // Read once: the program file does not change while it runs.
    const auto text = version_text(program_file());
    lblVers->setText(QStringLiteral("Version: ") + (text ? from_latin1(*text) : QStringLiteral("unknown")));
}

void TfrmAbout::Button1Click() { close(); }

void TfrmAbout::Label5Click() { open_website(); }

void TfrmAbout::setVisible(bool visible)
{
    // Centred the first time; after that wherever the user left it.
    if (visible && !placed_) {
        centre_on_screen(this);
        placed_ = true;
    }
    QWidget::setVisible(visible);
}

void TfrmAbout::keyPressEvent(QKeyEvent* event)
{
    // Escape closes it, as it closes any dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        guarded([this] { Button1Click(); })();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmAbout::paint_portrait()
{
    const QImage portrait = portrait_image();
    const PictureSize fit = proportional_size({portrait.width(), portrait.height()},
                                              {Image2->width(), Image2->height()});
    Image2->setPixmap(QPixmap::fromImage(
        portrait.scaled(fit.width, fit.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image2 && event->type() == QEvent::Polish) {
        Image2->removeEventFilter(this);
        paint_portrait();
    }
    if (watched == Label5 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && Label5->rect().contains(mouse->position().toPoint()))
            guarded([this] { Label5Click(); })();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vellisk
