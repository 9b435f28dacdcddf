// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "resistor_code/search/parts_bin.h"

class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace vellisk::workbench {

// "My parts": the user's own drawer, a value and a count per row, kept
// sorted by value and edited in place; opened from and saved to a stock list
// as the command line reads one (--stock), or imported from an inventory's
// CSV or tab-separated export. The file is remembered between runs.
class PartsPage : public QWidget {
    Q_OBJECT
public:
    explicit PartsPage(QWidget* parent = nullptr);

    const std::vector<code::Part>& parts() const { return parts_; }
    // The list as a stock file the commands read: the user's own file while
    // the list is as saved there, else a copy rewritten at every change;
    // empty while the list is.
    std::string stock_file() const
    {
        return !unsaved_ && !file_.isEmpty() && !parts_.empty() ? file_.toStdString() : stock_file_;
    }
    QString file() const { return file_; }
    bool unsaved() const { return unsaved_; }

    // Replaces the list with a file's; false, with the reason shown, when it cannot be read.
    bool open(const QString& path);
    // Adds a file's parts to the list.
    bool import(const QString& path);
    bool save_to(const QString& path);
    void add_part(const code::Part& part);

    // True when the window may close: nothing unsaved, or the user saved or
    // let it go. `unsaved_question` asks (replaceable for tests).
    bool may_close();
    std::function<QMessageBox::StandardButton()> unsaved_question;
    // Asks for a file name to save to; empty for none (replaceable for tests).
    std::function<QString()> save_name_question;

    QString message() const;

signals:
    void parts_changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_parts();
    void edited(QTableWidgetItem* item);
    void changed(bool unsaved = true);
    void say(const QString& text);
    void open_chosen();
    void import_chosen();
    bool save();
    bool save_as();
    void remove_chosen();

    std::vector<code::Part> parts_;
    QString file_;
    bool unsaved_ = false;
    bool showing_ = false;
    QTableWidget* table_;
    QLabel* message_;
    QTemporaryDir scratch_;
    std::string stock_file_;
    int written_ = 0;
};

} // namespace vellisk::workbench
