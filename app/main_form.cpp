// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_form.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <map>

#include "about/about_window.h"
#include "accessibility/accessibility.h"
#include "app/windows.h"
#include "decoder/ctov_layout.h"
#include "decoder/ctov_panel.h"
#include "desktop/fixed_window_size.h"
#include "desktop/focus_history.h"
#include "desktop/locale_separators.h"
#include "desktop/menu_keys.h"
#include "desktop/message_box.h"
#include "desktop/panel_focus.h"
#include "desktop/process_exit.h"
#include "desktop/website.h"
#include "encoder/vtoc_layout.h"
#include "encoder/vtoc_panel.h"
#include "form_base/qt_text.h"
#include "forms/control_builder.h"
#include "forms/fonts.h"
#include "model/colour_table.h"
#include "model/window_look.h"

namespace vellisk {

namespace {

constexpr int client_width = 569;
constexpr int client_height = 391;

constexpr std::string_view decoder_panel = "CtoV";
constexpr std::string_view encoder_panel = "VtoC1";

const std::array<ControlRow, 3> main_rows{{
    {.name = "Shape1", .kind = Kind::Shape, .place = {0, 0, 569, 1}, .colour = clBlack},
    {.name = "Shape2", .kind = Kind::Shape, .place = {40, 24, 65, 65}},
    {.name = decoder_panel, .kind = Kind::Panel, .place = {1, 3, 560, 386}, .colour = panel_background, .tab_order = 0},
}};

// The window's last control, built on its own: see encoder().
const std::array<ControlRow, 1> encoder_row{{
    // Two rows taller than the client area: the bottom is cut off.
    {.name = encoder_panel, .kind = Kind::Panel, .place = {8, 8, 553, 385}, .colour = panel_background, .visible = false,
     .tab_order = 1},
}};

const std::array<ControlOverride, 1> ctov_overrides{{
    {.name = ctov::Image1, .visible = false},
}};

const std::array<ControlOverride, 2> vtoc_overrides{{
    {.name = vtoc::vtocAbbv, .width = 79},
    {.name = vtoc::VtoC_txt, .text = "0"},
}};

// The menu bar: an item whose parent is empty sits on the bar itself. An item
// whose caption says nothing to a listener is given words to be read by.
struct MenuRow {
    std::string_view name;
    std::string_view parent;
    std::string_view caption;
    void (TMainForm::*handler)() = nullptr;
    std::string_view spoken_name = {};
    std::string_view spoken_description = {};
};

constexpr std::string_view toggle_item = "mnuToggle";

constexpr std::array<MenuRow, 8> menu_rows{{
    {"File1", "", "File"},
    {"Exit1", "File1", "Exit", &TMainForm::Exit1Click},
    {"Help1", "", "Help"},
    {"VisitMyWebsite1", "Help1", "Visit My Website", &TMainForm::VisitMyWebsite1Click},
    // An ordinary item that reads "---", not a separator.
    {"N1", "Help1", "---", &TMainForm::N1Click, "Show or hide band digits",
     "Shows or hides the digit of each band under the colour-to-value resistor"},
    {"AboutVellisk1", "Help1", "About Vellisk", &TMainForm::AboutVellisk1Click},
    {"hg65645", "", "                     "}, // a blank gap on the bar
    {toggle_item, "", "----> Load Value to Colour Converter <----", &TMainForm::mnuToggleClick},
}};

bool has_children(std::string_view name)
{
    for (const MenuRow& row : menu_rows)
        if (row.parent == name)
            return true;
    return false;
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral(VELLISK_PRODUCT_NAME));
    setFont(make_font(ms_sans_serif));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(client_width, client_height);
    set_background(client, panel_background);
    setCentralWidget(client);

    CtoV = new TCtoV;
    build_controls(client, main_rows, {{decoder_panel, CtoV}});
    apply_overrides(CtoV, ctov_overrides);
    // Nobody sees the encoder at start-up: it is built once the window is up.
    QTimer::singleShot(0, this, [this] { encoder(); });

    connect(control(CtoV, ctov::cmdExit), &QPushButton::clicked, this,
            guarded([this](bool) { Frame31cmdExitClick(); }));

    build_menu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    hold_fixed_size(this);
}

void TMainForm::build_menu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    std::map<std::string_view, QMenu*> menus;

    for (const MenuRow& row : menu_rows) {
        QAction* action = nullptr;
        if (has_children(row.name)) {
            QMenu* menu = bar->addMenu(from_latin1(row.caption));
            menu->setObjectName(from_latin1(row.name));
            menus[row.name] = menu;
            action = menu->menuAction();
        } else if (row.parent.empty()) {
            action = bar->addAction(from_latin1(row.caption));
        } else {
            action = menus.at(row.parent)->addAction(from_latin1(row.caption));
        }
        action->setObjectName(from_latin1(row.name));
        // A blank item only spaces the bar out: it has nothing to tell a screen reader.
        if (action->text().trimmed().isEmpty())
            hide_from_assistive_technology(action);
        if (!row.spoken_name.empty())
            name_menu_item(action, row.spoken_name, row.spoken_description);
        if (const auto handler = row.handler)
            connect(action, &QAction::triggered, this, guarded([this, handler](bool) { (this->*handler)(); }));
        if (row.name == toggle_item)
            mnuToggle = action;
    }
    reach_by_keyboard(bar);
}

TVtoC* TMainForm::encoder()
{
    if (!VtoC1) {
        VtoC1 = new TVtoC;
        build_controls(centralWidget(), encoder_row, {{encoder_panel, VtoC1}});
        apply_overrides(VtoC1, vtoc_overrides);
    }
    return VtoC1;
}

void TMainForm::changeEvent(QEvent* event)
{
    // Qt passes a locale change on to every window; both panels read the
    // separators through the rules.
    if (event->type() == QEvent::LocaleChange)
        follow_system_separators();
    QMainWindow::changeEvent(event);
}

void TMainForm::Frame31cmdExitClick() { end_process_now(); }

void TMainForm::Exit1Click() { end_process_now(); }

void TMainForm::VisitMyWebsite1Click() { open_website(); }

void TMainForm::AboutVellisk1Click()
{
    if (!frmAbout)
        return;
    frmAbout->show();
    frmAbout->raise();
    // Keys typed next go to the About window, as they will once the window
    // system has made it active.
    activate_now(frmAbout);
}

void TMainForm::N1Click()
{
    for (const auto name : {ctov::temp, ctov::temp2, ctov::temp3}) {
        auto* label = control(CtoV, name);
        label->setHidden(!label->isHidden());
    }
}

void TMainForm::mnuToggleClick()
{
    CtoV->setHidden(!CtoV->isHidden());
    encoder()->setHidden(!encoder()->isHidden());
    // The caption names the converter the next click brings up.
    mnuToggle->setText(CtoV->isHidden() ? QStringLiteral("Load Colour to Value Converter")
                                        : QStringLiteral("Load Value to Colour Converter"));
    // Typing goes on in the panel that now shows, as it would after a Tab.
    focus_first_control(CtoV->isHidden() ? static_cast<QWidget*>(encoder()) : CtoV);
}

} // namespace vellisk
