// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>
#include <QStandardItemModel>

#include <string>
#include <vector>

#include "workbench/drawings/drawing_delegate.h"

namespace vellisk::workbench {

// The role that holds all of a row's drawings (std::vector<drawings::Drawing>);
// drawings::drawing_role holds the first.
inline constexpr int all_drawings_role = Qt::UserRole + 2;

// A page's answers, one row per line the command prints. A row's text is
// what the row shows, what a screen reader reads and what Copy copies.
class AnswersView : public QListView {
    Q_OBJECT
public:
    explicit AnswersView(const QString& name, QWidget* parent = nullptr);

    // The rows, each with what to draw beside it (none where there are fewer lists of drawings).
    void set_rows(const std::vector<std::string>& rows, const std::vector<std::vector<drawings::Drawing>>& drawn = {});
    // What an empty view says instead: what the page still needs to ask.
    void set_placeholder(const QString& text);
    QStringList rows() const;

    // The selected rows' text, one a line, or every row's when none is selected.
    QString chosen_text() const;
    void copy() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QStandardItemModel model_;
    QString placeholder_;
};

} // namespace vellisk::workbench

Q_DECLARE_METATYPE(std::vector<vellisk::workbench::drawings::Drawing>)
