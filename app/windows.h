#pragma once

namespace vellisk {

class TMainForm;
class TfrmAbout;

// The program's two windows, set once at start-up.
extern TMainForm* MainForm;
extern TfrmAbout* frmAbout;

} // namespace vellisk
