// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Vellisk's start-up, memory and idle cost: an empty Qt
// window with the same menu bar, optionally running two timers of 150 and
// 222 ms that write texts which never change.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Exit"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
    for (const char* item : {"Visit My Website", "---", "About Vellisk"})
        help->addAction(QString::fromLatin1(item));
    window.menuBar()->addAction(QString(21, ' '));
    window.menuBar()->addAction(QStringLiteral("----> Load Value to Colour Converter <----"));
    auto* label = new QLabel(QStringLiteral("0"));
    window.setCentralWidget(label);
    window.setFixedSize(569, 411);

    QTimer fast, slow;
    if (app.arguments().contains(QStringLiteral("--timers"))) {
        QObject::connect(&fast, &QTimer::timeout, label, [label] { label->setText(QStringLiteral("0")); });
        QObject::connect(&slow, &QTimer::timeout, label, [label] { label->setText(QStringLiteral("0")); });
        fast.start(150);
        slow.start(222);
    }
    window.show();
    return app.exec();
}
