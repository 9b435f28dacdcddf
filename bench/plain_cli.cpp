// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for a one-shot command: a plain C++ program, no Qt, that
// prints one line.
#include <iostream>

int main()
{
    std::cout << "4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)\n";
    return 0;
}
