// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>

namespace vellisk::workbench {

QSettings& settings()
{
    static QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vellisk"),
                          QStringLiteral("Workbench"));
    return file;
}

void save_field(const QString& group, const QWidget* field)
{
    const QString key = group + QLatin1Char('/') + field->objectName();
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        settings().setValue(key, line->text());
    else if (const auto* list = qobject_cast<const QComboBox*>(field))
        settings().setValue(key, list->currentText());
    else if (const auto* spin = qobject_cast<const QSpinBox*>(field))
        settings().setValue(key, spin->value());
    else if (const auto* check = qobject_cast<const QCheckBox*>(field))
        settings().setValue(key, check->isChecked());
}

void restore_field(const QString& group, QWidget* field)
{
    const QVariant saved = settings().value(group + QLatin1Char('/') + field->objectName());
    if (!saved.isValid())
        return;
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->setText(saved.toString());
    } else if (auto* list = qobject_cast<QComboBox*>(field)) {
        // An item the list no longer has is not restored.
        const int index = list->findText(saved.toString(), Qt::MatchExactly);
        if (index >= 0)
            list->setCurrentIndex(index);
    } else if (auto* spin = qobject_cast<QSpinBox*>(field)) {
        spin->setValue(saved.toInt());
    } else if (auto* check = qobject_cast<QCheckBox*>(field)) {
        check->setChecked(saved.toBool());
    }
}

} // namespace vellisk::workbench
