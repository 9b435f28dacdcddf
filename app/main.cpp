// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "about/about_window.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "cli/command_line.h"
#include "cli/command_path.h"
#include "desktop/locale_separators.h"
#include "desktop/window_placement.h"
#include "forms/fonts.h"
#include "resources/pictures.h"

int main(int argc, char* argv[])
{
    // A command answers in the terminal before anything of the window exists;
    // no arguments, or only Qt's own, open the window.
    if (const auto arguments = vellisk::cli::command_arguments(argc, argv); !arguments.empty())
        return vellisk::cli::run_command_line(argc, argv, arguments);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(VELLISK_PRODUCT_NAME));
    // The title names the program on the taskbar and captions its error boxes.
    QApplication::setApplicationDisplayName(QStringLiteral(VELLISK_PRODUCT_NAME));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(vellisk::main_icon());
    // Compositors and docks match the window to its menu entry and icon by this id.
    QApplication::setDesktopFileName(QStringLiteral(VELLISK_APP_ID));
    vellisk::install_font_substitutes();
    // The designed font for everything, menus included: loading the desktop's
    // default face as well would only cost start-up time.
    QApplication::setFont(vellisk::make_font(vellisk::ms_sans_serif));
    vellisk::follow_system_separators();

    vellisk::TMainForm main_form;
    vellisk::MainForm = &main_form;
    vellisk::centre_on_screen(&main_form);
    main_form.show();
    // Built once the main window is on screen: nobody can see the About
    // window before asking for it, so it need not hold up the first sight.
    vellisk::TfrmAbout about;
    vellisk::frmAbout = &about;
    QApplication::exec();
    return 0;
}
