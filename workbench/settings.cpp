// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QTimer>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>

namespace vellisk::workbench {

namespace {

// Values saved but not yet written, by key.
QHash<QString, QVariant>& unwritten()
{
    static QHash<QString, QVariant> values;
    return values;
}

// One timer serves every key. It is made on the first save, which has to come after the
// application object exists, as that becomes its parent.
QTimer& write_timer()
{
    static QTimer* timer = [] {
        auto* made = new QTimer(QCoreApplication::instance());
        // Single shot, and start() on a running timer begins the second again: keystrokes 300 ms
        // apart hold the write back until 1000 ms after the last one.
        made->setSingleShot(true);
        made->setInterval(1000);
        QObject::connect(made, &QTimer::timeout, [] { save_now(); });
        return made;
    }();
    return *timer;
}

} // namespace

void save_value(const QString& key, const QVariant& value)
{
    // A later value for the same key replaces the earlier one, so only the last is written.
    unwritten().insert(key, value);
    write_timer().start();
}

void save_now()
{
    // With nothing waiting this loop does nothing, so a call from the timer, the window's closing
    // or its destructor may follow another freely.
    for (auto value = unwritten().cbegin(); value != unwritten().cend(); ++value)
        settings().setValue(value.key(), value.value());
    unwritten().clear();
    settings().sync();
}

QSettings& settings()
{
    static QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vellisk"),
                          QStringLiteral("Workbench"));
    return file;
}

void save_field(const QString& group, const QWidget* field)
{
    // The field needs its objectName before it is saved or restored, or its key ends at the slash.
    // A widget of a kind not listed below saves nothing.
    const QString key = group + QLatin1Char('/') + field->objectName();
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        save_value(key, line->text());
    else if (const auto* list = qobject_cast<const QComboBox*>(field))
        save_value(key, list->currentText());
    else if (const auto* spin = qobject_cast<const QSpinBox*>(field))
        save_value(key, spin->value());
    else if (const auto* check = qobject_cast<const QCheckBox*>(field))
        save_value(key, check->isChecked());
}

void restore_field(const QString& group, QWidget* field)
{
    const QString key = group + QLatin1Char('/') + field->objectName();
    // The waiting value comes first, since the settings can be up to a second or more behind what
    // was typed.
    const QVariant saved = unwritten().contains(key) ? unwritten().value(key) : settings().value(key);
    if (!saved.isValid())
        return;
    // The INI file gives values back as text, while a waiting one still has its own type; the
    // QVariant conversions below take both.
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->setText(saved.toString());
    } else if (auto* list = qobject_cast<QComboBox*>(field)) {
        // An item the list no longer has is not restored.
        const int index = list->findText(saved.toString(), Qt::MatchExactly);
        if (index >= 0)
            list->setCurrentIndex(index);
    } else if (auto* spin = qobject_cast<QSpinBox*>(field)) {
        // The spin box holds the number to its own range, so a saved value outside it lands on the
        // nearest limit.
        spin->setValue(saved.toInt());
    } else if (auto* check = qobject_cast<QCheckBox*>(field)) {
        check->setChecked(saved.toBool());
    }
}

} // namespace vellisk::workbench
