// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows.h"

namespace vellisk {

TMainForm* MainForm = nullptr;
TfrmAbout* frmAbout = nullptr;

} // namespace vellisk
