// SPDX-License-Identifier: GPL-3.0-or-later
// A program that does nothing: the version reader's tests read its file.
int main() { return 0; }
