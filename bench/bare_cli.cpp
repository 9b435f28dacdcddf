// SPDX-License-Identifier: GPL-3.0-or-later
// What a one-shot command cost while one program held both the commands and
// the window: linked to the window's Qt libraries, it starts a
// QCoreApplication and prints one line.
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Never taken; it keeps the Widgets and Gui libraries in the program.
    if (argc > 1000) {
        QApplication app(argc, argv);
        QWidget().show();
        return QApplication::exec();
    }
    QCoreApplication app(argc, argv);
    std::puts("4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)");
    return 0;
}
