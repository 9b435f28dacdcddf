// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench's answer time and the window's longest stall while it searches:
//   workbench_typing [runs]
// For each question it types a target into "Find a value" key by key, as a
// user does, and times from the last key to the rows shown; meanwhile a 1 ms
// timer on the window's thread records the longest gap between its ticks,
// which is the longest the window could not answer the user. Prints medians.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "workbench/answers_view.h"
#include "workbench/workbench_window.h"

namespace {

struct Case {
    const char* name;
    const char* series;
    int parts;
    const char* min;
    const char* max;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    QTemporaryDir config;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());

    vellisk::workbench::WorkbenchWindow window;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    auto* target = window.findChild<QLineEdit*>(QStringLiteral("findTarget"));
    auto* series = window.findChild<QComboBox*>(QStringLiteral("findSeries"));
    auto* parts = window.findChild<QSpinBox*>(QStringLiteral("findParts"));
    auto* low = window.findChild<QLineEdit*>(QStringLiteral("findMin"));
    auto* high = window.findChild<QLineEdit*>(QStringLiteral("findMax"));
    auto* answers = window.findChild<vellisk::workbench::AnswersView*>(QStringLiteral("findAnswers"));

    // The longest gap between ticks of a 1 ms timer: how long the window's thread was busy.
    QElapsedTimer since_tick;
    qint64 longest_gap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest_gap = std::max(longest_gap, since_tick.restart());
    });

    // The same timer with nothing to do, for the machine's own share of the stalls.
    {
        longest_gap = 0;
        since_tick.start();
        ticker.start(1);
        QTest::qWait(2000);
        ticker.stop();
        std::printf("no search: longest stall of the window over 2 s: %lld ms\n", static_cast<long long>(longest_gap));
    }

    const Case cases[] = {
        {"E24, 4 parts, 1 Ω-10 MΩ", "E24", 4, "1", "10M"},
        {"E192, 4 parts, 1 Ω-10 MΩ", "E192", 4, "1", "10M"},
        {"E192, 4 parts, 1 mΩ-1 TΩ (the widest)", "E192", 4, "1m", "1T"},
    };
    // Targets that no few parts hit exactly, so that every search goes all the way.
    const char* targets[] = {"12345", "47111", "3.3217k", "987.65", "1.23456M", "51.234", "7777", "2.71828k", "314159"};
    for (const Case& c : cases) {
        series->setCurrentText(QString::fromLatin1(c.series));
        parts->setValue(c.parts);
        low->setText(QString::fromLatin1(c.min));
        high->setText(QString::fromLatin1(c.max));
        std::vector<double> answer_ms, stall_ms;
        for (int run = 0; run < runs; ++run) {
            target->clear();
            // Whatever the clearing started is over before the typing starts.
            (void)QTest::qWaitFor([&] { return answers->rows().isEmpty(); }, 60000);
            QTest::qWait(50);
            longest_gap = 0;
            since_tick.start();
            ticker.start(1);
            const QString typed = QString::fromLatin1(targets[run % std::size(targets)]);
            for (int i = 0; i + 1 < typed.size(); ++i)
                QTest::keyClick(target, typed[i].toLatin1());
            bool answered = false;
            const auto connection = QObject::connect(answers->model(), &QAbstractItemModel::rowsInserted,
                                                     [&] { answered = true; });
            QElapsedTimer since_last_key;
            since_last_key.start();
            QTest::keyClick(target, typed.back().toLatin1());
            while (!answered || answers->rows().isEmpty()
                   || !answers->toolTip().contains(QLatin1Char(' ') + typed + QLatin1Char(' ')))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            // The rows shown are the last key's (the question's text is in the tooltip).
            answer_ms.push_back(double(since_last_key.nsecsElapsed()) / 1e6);
            ticker.stop();
            stall_ms.push_back(double(longest_gap));
            QObject::disconnect(connection);
        }
        std::printf("%s: last key to answer, median of %d: %.1f ms; longest stall of the window, median: %.1f ms, "
                    "worst: %.1f ms\n",
                    c.name, runs, median(answer_ms), median(stall_ms), *std::max_element(stall_ms.begin(), stall_ms.end()));
        std::fflush(stdout);
    }
    return 0;
}
