// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QListWidget;
class QStackedWidget;

namespace vellisk::workbench {

class PartsPage;

// The workbench: the part finder, dividers, markings, measured parts and the
// user's own parts, one page each, chosen from a list beside them (or with
// Ctrl+1 to Ctrl+5). Its size, its page and every page's inputs are
// remembered between runs.
class WorkbenchWindow : public QWidget {
    Q_OBJECT
public:
    explicit WorkbenchWindow(QWidget* parent = nullptr);
    ~WorkbenchWindow() override;

    PartsPage* parts() const { return parts_; }
    QListWidget* page_list() const { return list_; }
    QStackedWidget* pages() const { return stack_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Builds a page not built yet in place of its stand-in.
    void build_page(int index);

    QStringList titles_;
    std::vector<std::function<QWidget*()>> makers_;
    QListWidget* list_;
    QStackedWidget* stack_;
    PartsPage* parts_;
};

} // namespace vellisk::workbench
