// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;

namespace vellisk {

// Gives a label placed without a width the size of its text, exactly the size
// Qt's own hint for it gives.
//
// Qt's adjustSize() lays the text out three times to find that hint (for the
// hint itself and for the least size, each way); a label of one plain line
// has one answer, found here by one layout. On the way to the first window
// that was a tenth of the program's own work; anything else (word wrap,
// margins, a shortcut's ampersand) is left to Qt.
void fit_to_text(QLabel* label);

} // namespace vellisk
