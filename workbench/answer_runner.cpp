// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/answer_runner.h"

#include <QMetaObject>

#include <exception>
#include <utility>

namespace vellisk::workbench {

// Runs commands on a single worker thread and hands back only the answer to the latest request.
// The bookkeeping stays on the runner's own thread: the worker gets copies, shares just the atomic
// stop flag, and posts its output to finished as a queued call.
AnswerRunner::AnswerRunner(Answered answered, QObject* parent) : QObject(parent), answered_(std::move(answered))
{
    pool_.setMaxThreadCount(1);
}

AnswerRunner::~AnswerRunner()
{
    if (stop_running_)
        stop_running_->store(true);
    // The worker uses `this` to post its output, so it must have ended before the members go.
    pool_.waitForDone();
}

void AnswerRunner::ask(std::vector<std::string> arguments)
{
    ++generation_;
    if (running_) {
        waiting_ = std::move(arguments);
        stop_running_->store(true);
    } else {
        start(std::move(arguments));
    }
}

void AnswerRunner::forget()
{
    ++generation_;
    waiting_.reset();
    if (running_)
        stop_running_->store(true);
}

void AnswerRunner::start(std::vector<std::string> arguments)
{
    running_ = true;
    const unsigned generation = generation_;
    // A fresh flag for each run, so an earlier stop cannot end this one; the worker's copy keeps
    // it alive.
    stop_running_ = std::make_shared<std::atomic<bool>>(false);
    pool_.start([this, generation, stop = stop_running_, arguments = std::move(arguments)] {
        CommandOutput output;
        // Nothing may leave the worker by an exception: Qt's pool would end the program.
        try {
            output = run_command(arguments, stop.get());
        } catch (const std::exception& error) {
            output = {1, {}, error.what()};
        }
        // Delivered on the window's thread; dropped if this runner is gone by then.
        QMetaObject::invokeMethod(
            this, [this, generation, output = std::move(output)] { finished(generation, output); },
            Qt::QueuedConnection);
    });
}

void AnswerRunner::finished(unsigned generation, const CommandOutput& output)
{
    running_ = false;
    if (waiting_) {
        start(*std::exchange(waiting_, std::nullopt));
        return;
    }
    // If forget raises the number from 1 to 2 during run 1, its output is dropped here.
    if (generation == generation_)
        answered_(output);
}

} // namespace vellisk::workbench
