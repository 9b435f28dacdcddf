// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class QAction;

namespace vellisk {

class TCtoV;
class TVtoC;

// The one window the program is used in: it hosts both converter panels,
// exactly one of which shows, and a menu bar that switches between them.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);

    // The encoder panel, built by the first call: the window makes that call
    // itself as soon as its event loop runs.
    TVtoC* encoder();

public slots:
    void Frame31cmdExitClick();
    void Exit1Click();
    void VisitMyWebsite1Click();
    void AboutVellisk1Click();
    void N1Click();
    void mnuToggleClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void build_menu();

    TCtoV* CtoV;
    TVtoC* VtoC1 = nullptr;
    QAction* mnuToggle = nullptr;
};

} // namespace vellisk
