// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "workbench/rules/command_run.h"

namespace vellisk::workbench {

// Runs a page's commands off the window's thread, one at a time. While one
// runs, the newest question waits and replaces any older waiting one, and the
// running search is told to stop; an answer that a newer question has
// overtaken is dropped, so the page only ever shows the answer to what it
// shows in its fields.
class AnswerRunner : public QObject {
    Q_OBJECT
public:
    using Answered = std::function<void(const CommandOutput&)>;

    AnswerRunner(Answered answered, QObject* parent = nullptr);
    ~AnswerRunner() override;

    void ask(std::vector<std::string> arguments);
    // Drops whatever is running or waiting: the page has nothing to ask.
    void forget();
    bool busy() const { return running_; }

private:
    void start(std::vector<std::string> arguments);
    void finished(unsigned generation, const CommandOutput& output);

    Answered answered_;
    QThreadPool pool_;
    bool running_ = false;
    unsigned generation_ = 0;
    std::optional<std::vector<std::string>> waiting_;
    // Stops the search running now, once a newer question makes it useless.
    std::shared_ptr<std::atomic<bool>> stop_running_;
};

} // namespace vellisk::workbench
