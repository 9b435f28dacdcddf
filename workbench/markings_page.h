// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/page.h"

namespace vellisk::workbench {

// "Markings": a code read both ways, and a value's codes.
class MarkingsPage : public Page {
    Q_OBJECT
public:
    explicit MarkingsPage(QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    QLineEdit *input_, *value_, *tolerance_;
    Answers *readings_, *codes_;
};

// "Measured": a part's reading judged against its code, and what it could be.
class MeasuredPage : public Page {
    Q_OBJECT
public:
    explicit MeasuredPage(QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    QLineEdit *reading_, *accuracy_, *code_;
    QComboBox* series_;
    Answers* answers_;
};

} // namespace vellisk::workbench
