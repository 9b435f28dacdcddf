// SPDX-License-Identifier: GPL-3.0-or-later
// `vellisk`: answers commands with no Qt library loaded, and starts the
// window program for everything else.
#include "cli/front.h"

int main(int argc, char* argv[]) { return vellisk::cli::run_front(argc, argv, VELLISK_WINDOW_PROGRAM); }
