// SPDX-License-Identifier: GPL-3.0-or-later
// The window program, which `vellisk` starts for anything that is not a command.
#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "about/about_window.h"
#include "app/display_check.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "cli/command_line.h"
#include "cli/front.h"
#include "desktop/locale_separators.h"
#include "desktop/program_style.h"
#include "desktop/window_placement.h"
#include "forms/fonts.h"
#include "resources/pictures.h"
#include "workbench/workbench_program.h"

int main(int argc, char* argv[])
{
    if (const auto why = vellisk::why_no_window(vellisk::named_platforms(argc, argv),
                                                 vellisk::this_machines_probes(argc, argv))) {
        std::fputs(why->c_str(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Qt has taken its own options out of argv; the window has none of its
    // own, and the workbench, which `vellisk workbench` starts, has its own.
    if (argc > 0 && std::filesystem::path(argv[0]).filename() == vellisk::cli::workbench_program_name)
        return vellisk::run_workbench(std::vector<std::string>(argv + 1, argv + argc));
    if (argc > 1) {
        const std::vector<std::string> leftover(argv + 1, argv + argc);
        std::fprintf(stderr, "vellisk: %s\nTry 'vellisk --help'.\n", vellisk::cli::leftover_message(leftover).c_str());
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral(VELLISK_PRODUCT_NAME));
    // The title names the program on the taskbar and captions its error boxes.
    QApplication::setApplicationDisplayName(QStringLiteral(VELLISK_PRODUCT_NAME));
    QApplication::setStyle(vellisk::program_style(QStringLiteral("Fusion")));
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
