// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "form_base/control_lookup.h"
#include "form_base/qt_text.h"
#include "form_base/shape.h"

namespace vellisk {

namespace {

const char* const hidden_property = "vellisk_hidden_from_assistive_technology";
const char* const link_press_name = "vellisk_link_press";

// What a screen reader's press on a link runs, kept by the label it belongs to.
class LinkPress : public QObject {
public:
    LinkPress(QLabel* label, std::function<void()> press) : QObject(label), press_(std::move(press))
    {
        setObjectName(QLatin1String(link_press_name));
    }
    void press() const { press_(); }

private:
    std::function<void()> press_;
};

// Shapes that say nothing (leads, caps, lines, rules), bare frames (bevels)
// and empty labels only decorate or space things out.
bool is_decoration(const QAccessibleInterface* child)
{
    const QObject* object = child ? child->object() : nullptr;
    if (!object || !object->isWidgetType())
        return false;
    const auto* widget = static_cast<const QWidget*>(object);
    if (!widget->accessibleName().isEmpty())
        return false;
    if (qobject_cast<const Shape*>(widget))
        return true;
    if (widget->metaObject() == &QFrame::staticMetaObject)
        return true;
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && label->text().isEmpty() && label->pixmap().isNull();
}

// A shape reads as a picture with the name and description it was given.
class ShapeAccessible : public QAccessibleWidget {
public:
    explicit ShapeAccessible(QWidget* shape) : QAccessibleWidget(shape, QAccessible::Graphic) {}
};

// Any plain widget that holds others: decoration is left out of its children,
// and a window flagged as a dialog says so.
class ContainerAccessible : public QAccessibleWidget {
public:
    explicit ContainerAccessible(QWidget* widget) : QAccessibleWidget(widget, role_of(widget)) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto list = children();
        return index >= 0 && index < list.size() ? list.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override { return int(children().indexOf(child)); }

private:
    static QAccessible::Role role_of(const QWidget* widget)
    {
        if (widget->windowType() == Qt::Dialog)
            return QAccessible::Dialog;
        return widget->isWindow() ? QAccessible::Window : QAccessible::Client;
    }

    QList<QAccessibleInterface*> children() const
    {
        QList<QAccessibleInterface*> kept;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !is_decoration(child))
                kept.push_back(child);
        }
        return kept;
    }
};

// On Linux Qt names an editable list by its text; a list is named by its
// purpose here, and its text is its value.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// A label that opens something when pressed reads as a link.
class LinkAccessible : public QAccessibleWidget {
public:
    LinkAccessible(QLabel* label, const LinkPress* press) : QAccessibleWidget(label, QAccessible::Link), press_(press)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return own;
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            press_->press();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    const LinkPress* press_;
};

// Something on screen with nothing to say: no role, never shown to a reader.
class HiddenAccessible : public QAccessibleObject {
public:
    explicit HiddenAccessible(QObject* object) : QAccessibleObject(object) {}

    QAccessibleInterface* parent() const override
    {
        QObject* owner = object()->parent();
        return owner ? QAccessible::queryAccessibleInterface(owner) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* factory(const QString& class_name, QObject* object)
{
    if (object->property(hidden_property).toBool())
        return new HiddenAccessible(object);
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String(Shape::staticMetaObject.className()))
        return new ShapeAccessible(widget);
    if (class_name == QLatin1String("QComboBox"))
        return new ComboAccessible(static_cast<QComboBox*>(widget));
    if (class_name == QLatin1String("QLabel"))
        if (auto* press = widget->findChild<QObject*>(QLatin1String(link_press_name), Qt::FindDirectChildrenOnly))
            return new LinkAccessible(static_cast<QLabel*>(widget), static_cast<const LinkPress*>(press));
    if (class_name == QLatin1String("QWidget"))
        return new ContainerAccessible(widget);
    return nullptr;
}

// An interface made before an object was told what it is would keep
// describing it as it was: drop it, so the next query makes a fresh one.
void renew_interface(QObject* object)
{
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

} // namespace

void install_accessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void hide_from_assistive_technology(QObject* object)
{
    object->setProperty(hidden_property, true);
    renew_interface(object);
}

void name_controls(QWidget* root, std::span<const AccessibleNameRow> rows)
{
    for (const AccessibleNameRow& row : rows) {
        auto* widget = control<QWidget>(root, row.control);
        if (!row.label.empty())
            control<QLabel>(root, row.label)->setBuddy(widget);
        widget->setAccessibleName(from_latin1(row.name));
        // An editable list's own edit field is what takes the typing: it says
        // the same.
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(from_latin1(row.name));
    }
}

void present_as_link(QLabel* label, std::function<void()> press)
{
    new LinkPress(label, std::move(press));
    renew_interface(label);
}

} // namespace vellisk
