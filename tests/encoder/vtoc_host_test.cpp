// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "encoder/vtoc_panel.h"
#include "form_base/shape.h"
#include "model/colour_table.h"
#include "support/gui_support.h"

namespace vellisk {
namespace {

// The encoder as the main window hosts it: switching panels back and forth
// leaves everything in it as it was, and its tick works whether it shows or not.
TEST(HostedEncoder, SwitchingPanelsKeepsItsState)
{
    TMainForm form;
    TVtoC* panel = form.encoder();
    control<QTimer>(panel, "VtoC_tmr")->stop();

    // Hidden at start, the first tick still reads the host's start value.
    ASSERT_TRUE(panel->isHidden());
    panel->VtoC_tmrTimer();
    EXPECT_EQ(control<QLabel>(panel, "vtocAbbv")->text(), "0 Ohms");
    EXPECT_EQ(control<QLabel>(panel, "vtocAbbv")->width(), 79);

    QAction* toggle = control<QAction>(&form, "mnuToggle");
    toggle->trigger();
    ASSERT_FALSE(panel->isHidden());
    control<QLineEdit>(panel, "VtoC_txt")->setText("4500");
    control<QPushButton>(panel, "butE12S")->click();
    testing::pick(control<QComboBox>(panel, "vtoc_tol"), "5% - Gold");
    panel->Shape1MouseUp();
    panel->VtoC_tmrTimer();

    const auto snapshot = [&] {
        QStringList seen;
        for (const char* name : {"VtoC_txt", "txtNN"})
            seen << control<QLineEdit>(panel, name)->text();
        for (const char* name : {"vtocAbbv", "Vtoc_dlbl1", "dES"})
            seen << control<QLabel>(panel, name)->text() << QString::number(control<QLabel>(panel, name)->isHidden());
        seen << control<QComboBox>(panel, "vtoc_tol")->currentText();
        for (const char* name : {"Sp4Bnd1", "Sp4Bnd2", "Sp4Bnd3", "Sp4Bnd4", "Sp5Bnd4", "Sp5Bnd5"})
            seen << control<Shape>(panel, name)->brushColor().name();
        return seen;
    };
    const QStringList before = snapshot();
    EXPECT_EQ(before.mid(0, 3), QStringList({"4500", "4700", "4 Kilo Ohms"}));

    toggle->trigger();
    EXPECT_TRUE(panel->isHidden());
    panel->VtoC_tmrTimer();
    EXPECT_EQ(snapshot(), before);
    toggle->trigger();
    EXPECT_EQ(snapshot(), before);
}

} // namespace
} // namespace vellisk
