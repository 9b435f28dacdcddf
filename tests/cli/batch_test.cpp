// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/batch.h"

namespace vellisk::cli {
namespace {

TEST(Batch, ARefusedLineAnswersInJsonWithItsInputAndWhy)
{
    EXPECT_EQ(error_json("a\"b\\c\td", "x"), R"({"input": "a\"b\\c\u0009d", "error": "x"})");
}

} // namespace
} // namespace vellisk::cli
