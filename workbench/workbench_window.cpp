// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/workbench_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>

#include <functional>
#include <utility>

#include "resources/workbench_identity.h"
#include "workbench/divider_page.h"
#include "workbench/find_page.h"
#include "workbench/markings_page.h"
#include "workbench/parts_page.h"
#include "workbench/rules/names.h"
#include "workbench/settings.h"

namespace vellisk::workbench {

namespace {

const QString page_key = QStringLiteral("window/page");
const QString geometry_key = QStringLiteral("window/geometry");

// Puts the focus on the page's first field, as Tab would reach it.
void focus_first_field(QWidget* page)
{
    // The focus chain is a ring through the whole window, so the walk ends on coming back to the
    // page, and widgets outside it are passed over.
    for (QWidget* next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain())
        if (page->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled()
            && next->isVisibleTo(page)) {
            next->setFocus(Qt::ShortcutFocusReason);
            return;
        }
}

} // namespace

WorkbenchWindow::WorkbenchWindow(QWidget* parent)
    : QWidget(parent), list_(new QListWidget(this)), stack_(new QStackedWidget(this)), parts_(new PartsPage(this))
{
    setObjectName(QStringLiteral("workbench"));
    setWindowTitle(QString::fromUtf8(identity::name));
    list_->setObjectName(QString::fromUtf8(names::pages.data()));
    list_->setAccessibleName(tr("Pages"));
    const std::pair<QString, std::function<QWidget*()>> pages[] = {
        {tr("Find a value"), [this] { return new FindPage(parts_, this); }},
        {tr("Divider"), [this] { return new DividerPage(parts_, this); }},
        {tr("Markings"), [this] { return new MarkingsPage(this); }},
        {tr("Measured"), [this] { return new MeasuredPage(this); }},
        {tr("My parts"), [this] { return parts_; }},
    };
    // Counts from 1 to match the shortcuts: Ctrl+1 opens row 0. Key_0 + number is a digit key only
    // up to 9, which limits the pages that can be numbered this way.
    int number = 0;
    for (const auto& [title, make] : pages) {
        ++number;
        titles_ << title;
        makers_.push_back(make);
        stack_->addWidget(new QWidget(stack_));
        auto* item = new QListWidgetItem(title, list_);
        item->setToolTip(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + number)).toString(QKeySequence::NativeText));
        auto* jump = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + number)), this);
        connect(jump, &QShortcut::activated, this, [this, number] {
            // Changing the row runs currentRowChanged at once, so the real page is in the stack by
            // the time its first field is looked for.
            list_->setCurrentRow(number - 1);
            focus_first_field(stack_->currentWidget());
        });
    }
    // As wide as its longest item, and no wider.
    list_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    list_->setFixedWidth(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + 16);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        build_page(row);
        stack_->setCurrentIndex(row);
    });
    auto* row = new QHBoxLayout(this);
    row->addWidget(list_);
    row->addWidget(stack_, 1);

    setMinimumSize(QSize(560, 420).expandedTo(minimumSizeHint()));
    resize(QSize(820, 600).expandedTo(minimumSizeHint()));
    // On a first run there is no saved geometry, and the size set above stands.
    restoreGeometry(settings().value(geometry_key).toByteArray());
    // A saved row past the end is brought back in range: 9 with five pages gives 4.
    list_->setCurrentRow(std::clamp(settings().value(page_key, 0).toInt(), 0, list_->count() - 1));
    // Does nothing if the row change above already built the page.
    build_page(list_->currentRow());
    stack_->setCurrentIndex(list_->currentRow());
    // Connected only after the saved row is restored, so restoring it does not save it again.
    connect(list_, &QListWidget::currentRowChanged, this, [](int row) { save_value(page_key, row); });
    // The page shown is built now; the others once the window is up, so
    // that nobody waits for a page they cannot see yet.
    QTimer::singleShot(0, this, [this] {
        for (int page = 0; page < stack_->count(); ++page)
            build_page(page);
    });
}

void WorkbenchWindow::build_page(int index)
{
    if (index < 0 || index >= stack_->count() || !makers_[std::size_t(index)])
        return;
    // The maker is cleared before it runs, so a call for the same page during its construction
    // cannot build a second one.
    QWidget* page = std::exchange(makers_[std::size_t(index)], nullptr)();
    page->setObjectName(QStringLiteral("wbPage%1").arg(index + 1));
    page->setAccessibleName(titles_[index]);
    QWidget* stand_in = stack_->widget(index);
    // Noted before the swap, because inserting and removing widgets moves the stack's current
    // index.
    const bool shown = stack_->currentIndex() == index;
    stack_->insertWidget(index, page);
    stack_->removeWidget(stand_in);
    // removeWidget only takes it out of the stack, so it has to be deleted here.
    delete stand_in;
    if (shown)
        stack_->setCurrentIndex(index);
}

void WorkbenchWindow::closeEvent(QCloseEvent* event)
{
    // The parts page can refuse the close, in which case the window stays open and nothing is
    // saved here.
    if (!parts_->may_close()) {
        event->ignore();
        return;
    }
    // Goes straight into the settings, and save_now then syncs it along with the waiting values.
    settings().setValue(geometry_key, saveGeometry());
    save_now();
    event->accept();
}

// Covers a window destroyed without a close event, which would otherwise leave the last second's
// changes waiting.
WorkbenchWindow::~WorkbenchWindow() { save_now(); }

} // namespace vellisk::workbench
