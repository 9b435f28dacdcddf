// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vellisk {

// The About window: title, version read from the program file, icon, portrait,
// two notes, the website link and address, and Close. Created hidden at
// start-up and shown modelessly; Close or Escape only hides it, and the focus
// goes back to where it was before.
class TfrmAbout : public QWidget {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

public slots:
    void Button1Click();
    void Label5Click();
    void FormCreate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What screen readers and the keyboard get beyond the controls themselves.
    void give_words();
    void paint_portrait();

    QLabel* Image1;
    QLabel* Image2;
    QLabel* lblVers;
    QLabel* Label5;
    QPushButton* Button1;
    QLineEdit* Edit1;
    bool placed_ = false;
};

} // namespace vellisk
