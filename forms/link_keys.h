// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QFrame;
class QLabel;

namespace vellisk {

// Makes a label that acts as a link reachable from the keyboard: it takes the
// focus, shows it, and Enter or Space emits activated().
//
// The focus shows as a frame one pixel clear of the label on every side, so
// that it never touches the text: the text is drawn inside the label, and a
// frame right against it would close a descender ("my" reading "mv") or the dot
// of an "i". The frame lies above the label's neighbours, which may cover the
// label's edges, and the label itself keeps its place and size.
class LinkKeys : public QObject {
    Q_OBJECT

public:
    explicit LinkKeys(QLabel* label);

signals:
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_focus(bool focused);

    QLabel* label_;
    QPointer<QFrame> frame_;
};

} // namespace vellisk
