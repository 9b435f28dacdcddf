// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/answers_view.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QAction>
#include <QMenu>

#include <algorithm>

namespace vellisk::workbench {

AnswersView::AnswersView(const QString& name, QWidget* parent) : QListView(parent)
{
    setObjectName(name);
    setModel(&model_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    setUniformItemSizes(false);
    setTextElideMode(Qt::ElideNone);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void AnswersView::set_rows(const std::vector<std::string>& rows)
{
    model_.clear();
    const int count = int(rows.size());
    for (int i = 0; i < count; ++i) {
        auto* item = new QStandardItem(QString::fromStdString(rows[std::size_t(i)]));
        item->setEditable(false);
        item->setData(item->text(), Qt::AccessibleTextRole);
        item->setData(tr("Answer %1 of %2").arg(i + 1).arg(count), Qt::AccessibleDescriptionRole);
        model_.appendRow(item);
    }
    if (count > 0)
        setCurrentIndex(model_.index(0, 0));
    // A screen reader hears that the answers changed.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QStringList AnswersView::rows() const
{
    QStringList texts;
    for (int row = 0; row < model_.rowCount(); ++row)
        texts << model_.item(row)->text();
    return texts;
}

QString AnswersView::chosen_text() const
{
    QModelIndexList chosen = selectionModel()->selectedRows();
    if (chosen.isEmpty())
        return rows().join(QLatin1Char('\n'));
    std::sort(chosen.begin(), chosen.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList texts;
    for (const QModelIndex& index : chosen)
        texts << index.data().toString();
    return texts.join(QLatin1Char('\n'));
}

void AnswersView::copy() const
{
    const QString text = chosen_text();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void AnswersView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        copy();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void AnswersView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy_chosen = menu.addAction(tr("&Copy"));
    copy_chosen->setShortcut(QKeySequence::Copy);
    connect(copy_chosen, &QAction::triggered, this, [this] { copy(); });
    QAction* copy_all = menu.addAction(tr("Copy &all"));
    connect(copy_all, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(rows().join(QLatin1Char('\n'))); });
    copy_chosen->setEnabled(model_.rowCount() > 0);
    copy_all->setEnabled(model_.rowCount() > 0);
    menu.exec(event->globalPos());
}

} // namespace vellisk::workbench
