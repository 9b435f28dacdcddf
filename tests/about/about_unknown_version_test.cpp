// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <gtest/gtest.h>

#include "about/about_window.h"
#include "forms/control_builder.h"

namespace vellisk {
namespace {

// This test program carries no version block.
TEST(AboutWindowWithoutVersionBlock, SaysTheVersionIsUnknown)
{
    TfrmAbout about;
    EXPECT_EQ(control<QLabel>(&about, "lblVers")->text(), "Version: unknown");
}

} // namespace
} // namespace vellisk
