// SPDX-License-Identifier: GPL-3.0-or-later
// A program linked to Qt Core alone that prints one line: what a command
// would cost if the program carried no window at all.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::puts("4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)");
    return 0;
}
