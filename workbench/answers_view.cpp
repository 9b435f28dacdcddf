// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/answers_view.h"

#include "workbench/answer_delegate.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QAction>
#include <QMenu>
#include <QPainter>

#include <algorithm>

namespace vellisk::workbench {

// Shows answers as wrapped, read-only rows and copies them as plain text. set_rows rebuilds the
// model, which painting, rows and copying then read, so what is copied is the text the rows hold.
// While the model is empty, paintEvent shows the placeholder instead. The copy key and the menu's
// Copy both go through copy, which falls back to every row when none is selected.
AnswersView::AnswersView(const QString& name, QWidget* parent) : QListView(parent)
{
    setObjectName(name);
    setModel(&model_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    // Wrapped rows differ in height, so the view must not take one row's size for all.
    setUniformItemSizes(false);
    setTextElideMode(Qt::ElideNone);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Each row's drawing at its trailing end, the text before it.
    setItemDelegate(new AnswerDelegate(this));
    // Rows as wide as the list, laid out again as it is resized.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
}

void AnswersView::set_rows(const std::vector<std::string>& rows, const std::vector<drawings::Drawing>& drawn)
{
    // Clearing deletes the old items and with them the selection, so indexes kept from before this
    // call are no longer valid.
    model_.clear();
    const int count = int(rows.size());
    for (int i = 0; i < count; ++i) {
        auto* item = new QStandardItem(QString::fromStdString(rows[std::size_t(i)]));
        item->setEditable(false);
        item->setData(item->text(), Qt::AccessibleTextRole);
        item->setData(tr("Answer %1 of %2").arg(i + 1).arg(count), Qt::AccessibleDescriptionRole);
        if (std::size_t(i) < drawn.size() && !std::holds_alternative<std::monostate>(drawn[std::size_t(i)]))
            item->setData(QVariant::fromValue(drawn[std::size_t(i)]), drawings::drawing_role);
        // The model owns the item from here on.
        model_.appendRow(item);
    }
    // Current for the keyboard, not selected: the first answer is not picked
    // out from the others until the user picks it.
    if (count > 0)
        selectionModel()->setCurrentIndex(model_.index(0, 0), QItemSelectionModel::NoUpdate);
    // A screen reader hears that the answers changed.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void AnswersView::set_placeholder(const QString& text)
{
    // Setting the same text again causes no repaint and no change of the accessible description.
    if (placeholder_ == text)
        return;
    placeholder_ = text;
    setAccessibleDescription(text);
    viewport()->update();
}

void AnswersView::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the placeholder lies on top of the empty list's background.
    QListView::paintEvent(event);
    if (model_.rowCount() > 0 || placeholder_.isEmpty())
        return;
    // A scroll area's paint event is for its viewport, so the painter must be opened on that and
    // not on the view.
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect().adjusted(6, 4, -6, -4), Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap,
                     placeholder_);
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
    // The selection model does not promise row order. Picking row 4 and then row 1 still copies
    // row 1 first.
    std::sort(chosen.begin(), chosen.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList texts;
    for (const QModelIndex& index : chosen)
        texts << index.data().toString();
    return texts.join(QLatin1Char('\n'));
}

void AnswersView::copy() const
{
    const QString text = chosen_text();
    // With nothing to copy, the clipboard keeps what it held.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void AnswersView::keyPressEvent(QKeyEvent* event)
{
    // Must come before the base class, whose own handling of this key copies the current item
    // only, not the whole selection.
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
    // Takes every row even when some are selected, unlike the entry above.
    QAction* copy_all = menu.addAction(tr("Copy &all"));
    connect(copy_all, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(rows().join(QLatin1Char('\n'))); });
    copy_chosen->setEnabled(model_.rowCount() > 0);
    copy_all->setEnabled(model_.rowCount() > 0);
    // Blocks until the menu closes, so the menu can live on the stack and its actions run while it
    // still exists.
    menu.exec(event->globalPos());
}

} // namespace vellisk::workbench
