// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vellisk {

class TMainForm;
class TfrmAbout;

// The program's two windows, set once at start-up. Kept as the program's named
// references on purpose: the Help menu reaches the About window through
// frmAbout, and MainForm names the main window the same way.
extern TMainForm* MainForm;
extern TfrmAbout* frmAbout;

} // namespace vellisk
