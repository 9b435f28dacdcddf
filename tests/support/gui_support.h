// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QColor>
#include <QStringList>
#include <QTest>
#include <QEvent>
#include <QComboBox>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "desktop/message_box.h"
#include "form_base/qt_text.h"
#include "forms/control_builder.h"
#include "model/separators.h"

// Shared by the GUI tests: catching the program's modal boxes instead of
// blocking on them, pinning separators, and reading what a widget shows.
namespace vellisk::testing {

struct Box {
    BoxKind kind;
    std::string text;
};

// Collects every box shown while it lives. `on_box` runs where the box's own
// modal loop would, which lets a test dispatch timer ticks "during" a box.
class CapturedBoxes {
public:
    CapturedBoxes()
    {
        set_message_sink([this](BoxKind kind, const std::string& text) {
            boxes.push_back({kind, text});
            if (on_box)
                on_box();
        });
    }
    ~CapturedBoxes() { set_message_sink({}); }
    CapturedBoxes(const CapturedBoxes&) = delete;
    CapturedBoxes& operator=(const CapturedBoxes&) = delete;

    std::vector<Box> boxes;
    std::function<void()> on_box;
};

class ScopedSeparators {
public:
    explicit ScopedSeparators(Separators wanted) : saved_(current_separators()) { set_current_separators(wanted); }
    ~ScopedSeparators() { set_current_separators(saved_); }
    ScopedSeparators(const ScopedSeparators&) = delete;
    ScopedSeparators& operator=(const ScopedSeparators&) = delete;

private:
    Separators saved_;
};

// A panel on its own, shown, its controls found by name.
template <class Panel>
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }

    template <class T>
    T* find(std::string_view name) { return control<T>(&panel, name); }

    Panel panel;
};

// Picks a list's item as a user would with the mouse: the edit text follows.
inline void pick(QComboBox* list, const QString& item)
{
    const int index = list->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        throw std::logic_error("no item " + item.toStdString());
    list->setCurrentIndex(index);
    // Picking the item that is already current changes no index; the text still has to read it.
    if (list->currentText() != item)
        list->setEditText(item);
}

// Counts the paint events of a widget and of everything in it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* root)
    {
        root->installEventFilter(this);
        for (QWidget* child : root->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Paints now whatever has asked to be repainted, instead of waiting for it:
// Qt posts a repaint as an event, and this delivers the posted events.
inline void flush_paints()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The controls the Tab key visits, by name, starting from `start`; a list
// counts as itself rather than its edit field.
inline QStringList tab_walk(QWidget* start, int steps)
{
    start->setFocus();
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        names << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return names;
}

// The colour a widget shows at a point of its own, as rendered.
inline QColor pixel_at(QWidget* widget, QPoint at)
{
    return widget->grab().toImage().pixelColor(at);
}

} // namespace vellisk::testing
