#include "app/windows.h"

namespace vellisk {

TMainForm* MainForm = nullptr;
TfrmAbout* frmAbout = nullptr;

} // namespace vellisk
