// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/parts_page.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

#include "workbench/rules/names.h"
#include "workbench/rules/parts_list.h"
#include "workbench/settings.h"

namespace vellisk::workbench {

namespace {

// Keeps a list of resistor values and counts in parts_ and shows it in an editable table. Edits,
// additions, removals, opens and imports alter parts_ first and then go through changed(), which
// redraws the table, writes a fresh scratch stock file and emits parts_changed. Reading a file or
// a cell yields either a value or a BadValue whose message goes to the label, leaving the list as
// it was. unsaved_ tracks whether the list differs from file_, and may_close() consults it before
// the list is dropped.
const QString file_key = QStringLiteral("parts/file");
const QString list_filter = QObject::tr("Parts lists (*.txt *.csv *.tsv);;All files (*)");

QString qt(const std::string& text) { return QString::fromStdString(text); }

} // namespace

PartsPage::PartsPage(QWidget* parent) : QWidget(parent), table_(new QTableWidget(0, 2, this)), message_(new QLabel(this))
{
    // data() passes a bare pointer, so the name behind parts_table has to end in a null character.
    table_->setObjectName(QString::fromUtf8(names::parts_table.data()));
    table_->setHorizontalHeaderLabels({tr("Value"), tr("How many (empty: any)")});
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->verticalHeader()->setVisible(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAccessibleName(tr("My parts"));
    table_->setAccessibleDescription(tr("A value and a count per row; an empty count means as many as wanted"));
    message_->setObjectName(QStringLiteral("partsMessage"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* add = new QPushButton(tr("&Add"), this);
    auto* remove = new QPushButton(tr("&Remove"), this);
    auto* open_button = new QPushButton(tr("&Open…"), this);
    auto* import_button = new QPushButton(tr("&Import…"), this);
    auto* save_button = new QPushButton(tr("&Save"), this);
    auto* save_as_button = new QPushButton(tr("Save a&s…"), this);
    add->setObjectName(QStringLiteral("partsAdd"));
    remove->setObjectName(QStringLiteral("partsRemove"));
    open_button->setObjectName(QStringLiteral("partsOpen"));
    import_button->setObjectName(QStringLiteral("partsImport"));
    save_button->setObjectName(QStringLiteral("partsSave"));
    save_as_button->setObjectName(QStringLiteral("partsSaveAs"));
    import_button->setToolTip(tr("Adds the parts of a stock list or of a CSV or tab-separated inventory export"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {add, remove, open_button, import_button, save_button, save_as_button})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(table_, 1);
    column->addWidget(message_);
    column->addLayout(buttons);

    // This fires for cells set by show_parts() as well as for cells the user types in, hence the
    // showing_ guard in edited().
    connect(table_, &QTableWidget::itemChanged, this, &PartsPage::edited);
    connect(add, &QPushButton::clicked, this, [this] {
        // A new row to type into: 1 kΩ, which the user edits in place.
        add_part({code::Decimal{1, 3}, std::nullopt});
    });
    connect(remove, &QPushButton::clicked, this, &PartsPage::remove_chosen);
    connect(open_button, &QPushButton::clicked, this, &PartsPage::open_chosen);
    connect(import_button, &QPushButton::clicked, this, &PartsPage::import_chosen);
    connect(save_button, &QPushButton::clicked, this, &PartsPage::save);
    connect(save_as_button, &QPushButton::clicked, this, &PartsPage::save_as);

    unsaved_question = [this] {
        return QMessageBox::question(this, tr("Unsaved parts"), tr("Save the changes to your parts list?"),
                                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                     QMessageBox::Save);
    };
    // The lambda captures the page, not the path, so the dialog starts from whatever file_ holds
    // when it is asked.
    save_name_question = [this] {
        return QFileDialog::getSaveFileName(this, tr("Save parts"), file_, list_filter);
    };

    // A remembered file that no longer exists is passed over without a message, and its path stays
    // in the settings.
    const QString remembered = settings().value(file_key).toString();
    if (!remembered.isEmpty() && QFileInfo::exists(remembered))
        open(remembered);
    else
        show_parts();
}

QString PartsPage::message() const { return message_->text(); }

void PartsPage::say(const QString& text) { message_->setText(text); }

void PartsPage::show_parts()
{
    // Each setItem() below emits itemChanged. Without this flag edited() would take the redraw for
    // typing, and its own redraw would start the cycle again.
    showing_ = true;
    table_->setRowCount(int(parts_.size()));
    for (int row = 0; row < int(parts_.size()); ++row) {
        const code::Part& part = parts_[std::size_t(row)];
        table_->setItem(row, 0, new QTableWidgetItem(qt(value_cell(part))));
        table_->setItem(row, 1, new QTableWidgetItem(qt(count_cell(part))));
    }
    showing_ = false;
}

void PartsPage::edited(QTableWidgetItem* item)
{
    if (showing_)
        return;
    const std::size_t row = std::size_t(item->row());
    if (row >= parts_.size())
        return;
    const std::string text = item->text().toStdString();
    // Showing the parts again below replaces every cell, this one included.
    const int column = item->column();
    // A reference into the vector: it names a slot, so after sorting it may refer to a different
    // part.
    code::Part& part = parts_[row];
    if (column == 0) {
        const auto value = read_value_cell(text);
        // The part has not been touched yet, so redrawing puts the old text back in the cell. Row
        // 0 is reported as "Row 1".
        if (const auto* bad = std::get_if<code::BadValue>(&value)) {
            say(tr("Row %1: %2").arg(row + 1).arg(qt(bad->message)));
            show_parts();
            return;
        }
        part.ohms = std::get<code::Decimal>(value);
    } else {
        const auto count = read_count_cell(text);
        if (const auto* bad = std::get_if<code::BadValue>(&count)) {
            say(tr("Row %1: %2").arg(row + 1).arg(qt(bad->message)));
            show_parts();
            return;
        }
        // The optional stays empty for an empty cell, which means as many as wanted.
        part.count = std::get<std::optional<int>>(count);
    }
    say({});
    // Copied before sorting, because the search below needs the edited value and not whatever now
    // sits in the old slot.
    const code::Part kept = part;
    sort_parts(parts_);
    changed();
    // The edited row may have moved: keep it current.
    for (int at = 0; at < int(parts_.size()); ++at)
        if (parts_[std::size_t(at)].ohms == kept.ohms) {
            // Stops at the first row with this value, and keeps the column so that keyboard
            // editing carries on where it was.
            table_->setCurrentCell(at, column);
            break;
        }
}

void PartsPage::add_part(const code::Part& part)
{
    parts_.push_back(part);
    sort_parts(parts_);
    changed();
    // The redraw has replaced the cells, so the new part is found again by its value. With equal
    // values the last such row ends up current.
    for (int at = 0; at < int(parts_.size()); ++at)
        if (parts_[std::size_t(at)].ohms == part.ohms)
            table_->setCurrentCell(at, 0);
}

void PartsPage::remove_chosen()
{
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // selectedRows() lists fully selected rows only; with none, the row holding the cursor is
    // removed instead.
    if (rows.empty() && table_->currentRow() >= 0)
        rows.push_back(table_->currentRow());
    // Sorting through reverse iterators puts the highest row first. For rows 1 and 3, erasing 3
    // leaves 1 in place, whereas erasing 1 first would shift the old row 3 to 2.
    std::sort(rows.rbegin(), rows.rend());
    for (const int row : rows)
        if (row < int(parts_.size()))
            parts_.erase(parts_.begin() + row);
    // Nothing chosen means nothing changed, so the list is not marked unsaved.
    if (!rows.empty())
        changed();
}

void PartsPage::changed(bool unsaved)
{
    // Passing false never clears the flag, it only avoids setting it; open() has to clear it
    // beforehand.
    unsaved_ = unsaved_ || unsaved;
    show_parts();
    // The commands read the list from a file: a new one for each change, so
    // that a search still reading the last one is never handed half a file.
    if (!stock_file_.empty())
        QFile::remove(qt(stock_file_));
    // Stays empty when the list is empty or the copy cannot be written in full, so no path to a
    // partial file is given out.
    stock_file_.clear();
    if (!parts_.empty() && scratch_.isValid()) {
        // The counter rises with each write: parts-1.txt, then parts-2.txt. A name is not reused
        // while the page lives.
        const QString path = scratch_.filePath(QStringLiteral("parts-%1.txt").arg(++written_));
        QFile out(path);
        const std::string text = stock_text(parts_);
        if (out.open(QIODevice::WriteOnly) && out.write(text.data(), qint64(text.size())) == qint64(text.size()))
            stock_file_ = path.toStdString();
    }
    // Emitted last, after the file object has closed, so that a listener calling stock_file() gets
    // the path of a finished file.
    emit parts_changed();
}

bool PartsPage::open(const QString& path)
{
    // Read in full before anything is replaced: on failure the list, its file name and its unsaved
    // state all remain.
    auto read = read_parts_file(path.toStdString());
    if (const auto* bad = std::get_if<code::BadValue>(&read)) {
        say(qt(bad->message));
        return false;
    }
    parts_ = std::move(std::get<std::vector<code::Part>>(read));
    file_ = path;
    save_value(file_key, path);
    // Must come before changed(false), so that listeners to parts_changed already see the list as
    // saved and stock_file() returns the user's own file.
    unsaved_ = false;
    say(tr("Opened %1.").arg(QFileInfo(path).fileName()));
    changed(false);
    return true;
}

bool PartsPage::import(const QString& path)
{
    auto read = read_parts_file(path.toStdString());
    if (const auto* bad = std::get_if<code::BadValue>(&read)) {
        say(qt(bad->message));
        return false;
    }
    const auto& listed = std::get<std::vector<code::Part>>(read);
    parts_.insert(parts_.end(), listed.begin(), listed.end());
    sort_parts(parts_);
    say(tr("Added %n part value(s) from %1.", nullptr, int(listed.size())).arg(QFileInfo(path).fileName()));
    // Marks the list unsaved and leaves file_ alone: a later Save writes to the file opened
    // before, not to the imported one.
    changed();
    return true;
}

bool PartsPage::save_to(const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // save leaves the earlier file intact.
    QSaveFile out(path);
    const std::string text = stock_text(parts_);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !out.commit()) {
        say(tr("Cannot save %1: %2").arg(path, out.errorString()));
        return false;
    }
    file_ = path;
    save_value(file_key, path);
    unsaved_ = false;
    say(tr("Saved %1.").arg(QFileInfo(path).fileName()));
    return true;
}

bool PartsPage::save() { return file_.isEmpty() ? save_as() : save_to(file_); }

bool PartsPage::save_as()
{
    const QString path = save_name_question();
    // An empty name means the user backed out. It counts as not saved, which makes may_close()
    // return false too.
    return !path.isEmpty() && save_to(path);
}

void PartsPage::open_chosen()
{
    // Asked before the file dialog. Discard does not clear unsaved_, so if the dialog is then
    // cancelled the list is still there and still counts as unsaved.
    if (!may_close())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open parts"), file_, list_filter);
    if (!path.isEmpty())
        open(path);
}

void PartsPage::import_chosen()
{
    // No may_close() here, since importing adds to the list and drops nothing.
    const QString path = QFileDialog::getOpenFileName(this, tr("Import parts"), file_, list_filter);
    if (!path.isEmpty())
        import(path);
}

bool PartsPage::may_close()
{
    if (!unsaved_)
        return true;
    switch (unsaved_question()) {
    case QMessageBox::Save:
        // A failed save or a cancelled name returns false, so the changes are not lost by closing.
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

} // namespace vellisk::workbench
