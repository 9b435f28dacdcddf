// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/page.h"

namespace vellisk::workbench {

class PartsPage;

// "Divider": the pair (and trio) for a ratio, two voltages or a regulator's output.
class DividerPage : public Page {
    Q_OBJECT
public:
    DividerPage(const PartsPage* parts, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    const PartsPage* parts_;
    QComboBox *form_, *source_;
    QLineEdit *ratio_, *in_, *out_, *ref_, *adj_current_, *total_, *current_, *r1_, *r2_, *min_, *max_, *exclude_,
        *tolerance_;
    QSpinBox* ranked_;
    Answers* answers_;
};

} // namespace vellisk::workbench
