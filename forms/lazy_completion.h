// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;

namespace vellisk {

// Makes a list editable, completing what is typed from its items just as Qt's
// own default completer does.
//
// Two things Qt would do at once wait for their first use instead: building
// the drop-down popup, and making the completer, which costs a good part of a
// panel's start-up. A list gets its completer when it is first focused or
// typed into; until then it holds a stand-in shared by its panel.
void make_editable(QComboBox* list);

} // namespace vellisk
