// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/page.h"

namespace vellisk::workbench {

class PartsPage;

// "Find a value": the network of 1 to 4 parts nearest a value.
class FindPage : public Page {
    Q_OBJECT
public:
    FindPage(const PartsPage* parts, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    const PartsPage* parts_;
    QLineEdit *target_, *min_, *max_, *exclude_, *tolerance_;
    QComboBox* source_;
    QSpinBox *count_, *ranked_;
    QCheckBox* not_target_;
    Answers* answers_;
};

// "E3" ... "E192", then "My parts": where pages take their parts from.
QStringList part_sources();

} // namespace vellisk::workbench
