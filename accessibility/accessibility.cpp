// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "accessibility/spoken_signs.h"

#include "form_base/control_lookup.h"
#include "form_base/qt_text.h"
#include "form_base/shape.h"

namespace vellisk {

namespace {

const char* const hidden_property = "vellisk_hidden_from_assistive_technology";
const char* const spoken_name_property = "vellisk_spoken_name";
const char* const spoken_description_property = "vellisk_spoken_description";
const char* const link_press_name = "vellisk_link_press";

// A list's drop-down list of items is read by the list's own name: it is the
// same list, opened.
void name_drop_down(QComboBox* combo)
{
    QAbstractItemView* items = combo->view();
    if (items->accessibleName() != combo->accessibleName())
        items->setAccessibleName(combo->accessibleName());
}

// The drop-down list is built at its first use: it is named as it is first
// shown, before anything in it takes the focus.
class DropDownNamer : public QObject {
public:
    explicit DropDownNamer(QComboBox* combo) : QObject(combo), combo_(combo) { combo->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            const QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow())
                name_drop_down(combo_);
        }
        return false;
    }

private:
    QComboBox* combo_;
};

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
// purpose here, and its text is its value. Its children are its drop-down
// list of items, then its edit field, as in Qt's own interface: the items
// are in the tree, and a reader follows the one arrowed to.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        // The drop-down list is built at its first use; a reader's first look counts.
        if (index == 0) {
            name_drop_down(combo());
            return QAccessible::queryAccessibleInterface(combo()->view());
        }
        if (index == 1 && combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (combo()->lineEdit() && child->object() == combo()->lineEdit())
            return 1;
        // Asked of the list itself; asking for the view would build it.
        return qobject_cast<const QAbstractItemView*>(child->object()) ? 0 : -1;
    }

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

// A menu item read by the name it was given rather than its caption, and
// otherwise as Qt reads a menu item: pressed to choose it, focused while it
// is the highlighted one.
class SpokenMenuItem : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit SpokenMenuItem(QAction* item) : QAccessibleObject(item) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        QWidget* owner = this->owner();
        return owner ? QAccessible::queryAccessibleInterface(owner) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return item()->property(spoken_name_property).toString();
        if (t == QAccessible::Description)
            return item()->property(spoken_description_property).toString();
        return {};
    }
    QRect rect() const override
    {
        auto* menu = qobject_cast<QMenu*>(owner());
        if (!menu)
            return {};
        const QRect place = menu->actionGeometry(item());
        return QRect(menu->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const auto* menu = qobject_cast<QMenu*>(owner());
        s.invisible = !menu || !menu->isVisible() || !item()->isVisible();
        s.focusable = true;
        s.focused = menu && menu->activeAction() == item();
        s.disabled = !item()->isEnabled();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            item()->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAction* item() const { return static_cast<QAction*>(object()); }
    QWidget* owner() const
    {
        for (QObject* associated : item()->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(associated))
                return menu;
        return nullptr;
    }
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
    if (auto* item = qobject_cast<QAction*>(object); item && item->property(spoken_name_property).isValid())
        return new SpokenMenuItem(item);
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
        // An editable list's own edit field is what takes the typing, and its
        // drop-down list holds its items: both say the same.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (combo->lineEdit())
                combo->lineEdit()->setAccessibleName(from_latin1(row.name));
            new DropDownNamer(combo);
        }
    }
}

void name_menu_item(QAction* item, std::string_view name, std::string_view description)
{
    item->setProperty(spoken_name_property, from_latin1(name));
    item->setProperty(spoken_description_property, from_latin1(description));
    renew_interface(item);
}

void speak_signs_in_words(QLabel* label)
{
    const QString spoken = from_latin1(spoken_signs(to_latin1(label->text())));
    // The name stays empty where the words are the text: Qt then follows the text.
    const QString name = spoken == label->text() ? QString() : spoken;
    if (label->accessibleName() != name)
        label->setAccessibleName(name);
}

void present_as_link(QLabel* label, std::function<void()> press)
{
    new LinkPress(label, std::move(press));
    renew_interface(label);
}

} // namespace vellisk
