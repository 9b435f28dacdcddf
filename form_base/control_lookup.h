// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>

#include "form_base/control_table.h"
#include "form_base/qt_text.h"

// Finding a table's control by its name; apart from the builder, so the layers
// the builder stands on (accessibility) can look controls up too.
namespace vellisk {

// The control a table created, by name; a missing name, or a control of
// another class, is a bug in the table.
template <class T>
T* control(const QObject* root, std::string_view name)
{
    const QString object_name = from_latin1(name);
    if (auto* found = root->findChild<T*>(object_name))
        return found;
    if (const QObject* other = root->findChild<QObject*>(object_name))
        throw std::logic_error("control " + std::string(name) + " is a " + other->metaObject()->className()
                               + ", not a " + T::staticMetaObject.className());
    throw std::logic_error("no control named " + std::string(name));
}

template <class T>
T* control(const QObject* root, ControlName<T> name)
{
    return control<T>(root, name.name);
}

} // namespace vellisk
