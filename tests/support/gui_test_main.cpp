// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

#include "forms/fonts.h"

namespace {

// The program's Exit ends the process with 0 from inside a handler. Reached
// by mistake inside a test (a stray key choosing Exit), it would end the run
// as a success and hide every failure so far; only a death test's child, run
// to see that very exit, may end that way.
void refuse_an_exit_inside_a_test()
{
    const ::testing::TestInfo* running = ::testing::UnitTest::GetInstance()->current_test_info();
    if (running && GTEST_FLAG_GET(internal_run_death_test).empty()) {
        std::fprintf(stderr, "%s.%s ended the process: the program's exit was reached outside a death test\n",
                     running->test_suite_name(), running->name());
        std::fflush(stderr);
        _exit(1);
    }
}

} // namespace

// GUI tests run headless unless told otherwise, and need one QApplication.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vellisk"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    vellisk::install_font_substitutes();
    ::testing::InitGoogleTest(&argc, argv);
    std::atexit(refuse_an_exit_inside_a_test);
    return RUN_ALL_TESTS();
}
