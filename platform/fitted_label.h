#pragma once

#include <QLabel>

namespace vellisk {

// A label whose size follows its text. Measuring a text loads its font and
// shapes its glyphs, so a label that cannot be seen is measured when it shows:
// a hidden panel full of them costs next to nothing to build or to update.
class FittedLabel : public QLabel {
public:
    using QLabel::QLabel;

    // Call after the text or the font changes.
    void fit();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool stale_ = true;
};

} // namespace vellisk
