// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for a one-shot command: linked to the same Qt libraries as
// Vellisk, it takes the same QCoreApplication path and prints one line.
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Never taken; it keeps the Widgets and Gui libraries in the program, as in Vellisk.
    if (argc > 1000) {
        QApplication app(argc, argv);
        QWidget().show();
        return QApplication::exec();
    }
    QCoreApplication app(argc, argv);
    std::puts("4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)");
    return 0;
}
