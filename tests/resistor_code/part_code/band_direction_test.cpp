// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "resistor_code/part_code/band_direction.h"
#include "resistor_code/part_code/e_series.h"
#include "resistor_code/part_code/iec_colours.h"
#include "resistor_code/part_code/standard_value.h"
#include "support/words.h"

namespace vellisk::code {
namespace {

using vellisk::testing::words;

// Checks that a colour code is read from both ends and that the likelier end is judged by which
// readings are standard series values. The standard-value test comes first by itself. Then band
// words go through decode_both_ends and likely_end and are compared as text. Last, a sweep over
// every four-colour combination compares the answers with decode and with a rule written out
// separately here. The reverse reading is optional: it is absent where a band does not fit from
// that end, or where both ends read the same.
TEST(StandardValue, IsInE24OrInTheSeriesItsToleranceImplies)
{
    struct Case {
        Decimal ohms;
        Decimal percent;
        bool standard;
    };
    // Both columns are digits and a power of ten: {499, 1} is 4990 Ω and {25, -2} is 0.25 %.
    const Case cases[] = {
        {{47, 2}, {5, 0}, true},      {{12, 1}, {1, 0}, true},      // E24 at any tolerance
        {{499, 1}, {1, 0}, true},     {{499, 1}, {5, 0}, false},    // E96 only at 1 %
        {{499, 1}, {2, 0}, false},    {{487, 1}, {2, 0}, true},     // E48 at 2 %
        {{487, 1}, {1, 0}, true},     {{487, 1}, {10, 0}, false},   // E48 values are in E96 too
        {{101, 0}, {5, -1}, true},    {{101, 0}, {1, -2}, true},    // E192 at 0.5 % and tighter
        {{101, 0}, {1, 0}, false},    {{101, 0}, {25, -2}, true},
        {{1, 0}, {5, 0}, true},       {{1, -2}, {10, 0}, true},     // one significant digit: 100
        {{17, 0}, {2, 1}, false},     {{0, 0}, {5, 0}, false},      // 0 Ω has no significant digits
        {{4701, 0}, {1, -2}, false},  {{976, 5}, {1, 0}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_standard_value(c.ohms, c.percent), c.standard)
            << plain_text(c.ohms) << " at " << plain_text(c.percent) << " %";
}

std::string both_ends(std::string_view bands)
{
    const auto outcome = decode_both_ends(words(bands));
    if (const auto* bad = std::get_if<BadValue>(&outcome))
        return "bad: " + bad->message;
    const auto& both = std::get<BothEnds>(outcome);
    const auto text = [](const BandReading& r) {
        return plain_text(r.decoded.ohms) + " " + plain_text(r.decoded.tolerance_percent) + "%"
               + (r.standard ? " standard" : "");
    };
    // Without a reverse reading there is nothing to weigh up, so the text is the forward reading
    // alone, with no verdict after it.
    if (!both.reverse)
        return text(both.forward);
    // Indexed by the numeric value of what likely_end returns, so the order of these words must
    // match the order of its enumerators. A change there would give wrong words, or read past the
    // end of the array.
    static constexpr const char* likely[] = {"either", "forward", "reverse", "neither"};
    return text(both.forward) + " | " + text(*both.reverse) + " | "
           + likely[int(likely_end(both.forward, *both.reverse))];
}

TEST(BandDirection, ReadsFromTheOtherEndWhereEveryBandFitsThere)
{
    // Backwards, the old tolerance band becomes the first digit and the old first band the
    // tolerance. Brown black black red brown is 100 x 10^2 = 10000 forwards; from the other end it
    // is brown red black black brown, 120 x 10^0 = 120. With three bands, yellow violet red is 47
    // x 10^2 = 4700, and red violet yellow is 27 x 10^4 = 270000.
    const std::pair<const char*, const char*> cases[] = {
        // 10 kΩ 1 % read backwards is 120 Ω 1 %: both are sold.
        {"brown black black red brown", "10000 1% standard | 120 1% standard | either"},
        {"brown violet brown brown", "170 1% | 110000000 1% standard | reverse"},
        {"brown red black black brown red", "120 1% standard | 210 2% | forward"},
        {"brown violet grey violet", "1700000000 0.1% | 780000000 1% | neither"},
        {"yellow violet red gold", "4700 5% standard"},           // gold cannot be a digit
        {"brown red black black brown black", "120 1% standard"}, // black would be first
        {"brown black red black brown", "102 1% standard"},       // reads the same both ways
        {"red red red red", "2200 2% standard"},                  // reads the same both ways
        {"grey red red gray", "8200 0.01% standard"},             // so does this: gray is grey
        // 3 bands, and a code whose tolerance band is missing ("none"), keep
        // their layout backwards: the missing band stays last.
        {"yellow violet red", "4700 20% standard | 270000 20% standard | either"},
        {"brown black black", "10 20% standard"},                 // black would be first
        {"yellow violet gold", "4.7 20% standard"},               // gold cannot be a digit
        {"yellow violet red none", "4700 20% standard | 270000 20% standard | either"},
        {"brown black black red NONE", "10000 20% standard | 2000 20% standard | either"},
        {"green blue black brown none", "5600 20% standard | 10600000 20% | forward"},
        {"brown black black red none brown", "10000 20% standard"}, // no 6-band code misses its fifth band at the end
        {"red red red purple", "2200 0.1% standard | 7200 2% | forward"},
    };
    for (const auto& [bands, expected] : cases)
        EXPECT_EQ(both_ends(bands), expected) << bands;
    EXPECT_EQ(both_ends("gold violet red gold"), "bad: 'gold' cannot be band 1, a digit: expected black, brown, red, "
                                                 "orange, yellow, green, blue, violet, grey or white");
    // "none" is a tolerance band only.
    EXPECT_EQ(both_ends("yellow none red gold"), "bad: 'none' cannot be band 2, a digit: expected black, brown, red, "
                                                 "orange, yellow, green, blue, violet, grey or white");
    // With five bands the fourth is the multiplier, so the first "none" is refused even though the
    // last one stands where a tolerance belongs.
    EXPECT_EQ(both_ends("yellow violet red none none"), "bad: 'none' cannot be band 4, the multiplier: expected "
                                                        "black, brown, red, orange, yellow, green, blue, violet, grey, "
                                                        "white, gold, silver or pink");
}

// The rule as stated, in the test's own words, for comparison over every code.
bool standard_by_rule(std::uint64_t digits, int power, double percent)
{
    // Zero has to leave before the loop below, which would never end: 0 x 10 stays below 100.
    if (digits == 0)
        return false;
    // Brings one or two digits up to the three-digit form of the series tables: 47 becomes 470 and
    // 1 becomes 100. More than three digits would not be scaled down; the callers here pass at
    // most 99. The power of ten plays no part, since a series repeats in every decade.
    while (digits < 100)
        digits *= 10;
    (void)power;
    const auto in = [&](ESeries s) {
        const auto v = series_values(s);
        return std::find(v.begin(), v.end(), int(digits)) != v.end();
    };
    // E24 counts at any tolerance, while the finer series count only at their own. The equality
    // tests on doubles are exact, because 1 and 2 have exact binary forms.
    return in(ESeries::E24) || (percent == 2 && in(ESeries::E48)) || (percent == 1 && in(ESeries::E96))
           || (percent <= 0.5 && in(ESeries::E192));
}

TEST(BandDirection, EveryFourBandCodeFollowsTheRule)
{
    int reversible = 0;
    for (int a = 0; a < colour_count; ++a)
        for (int b = 0; b < colour_count; ++b)
            for (int c = 0; c < colour_count; ++c)
                for (int d = 0; d < colour_count; ++d) {
                    // The casts rely on the colours being numbered from 0 to colour_count - 1
                    // without gaps.
                    const Colour code[] = {Colour(a), Colour(b), Colour(c), Colour(d)};
                    const std::vector<std::string_view> bands{colour_name(code[0]), colour_name(code[1]),
                                                              colour_name(code[2]), colour_name(code[3])};
                    const auto forward = decode(bands);
                    const auto both = decode_both_ends(bands);
                    // Whatever decode refuses, decode_both_ends must refuse too, even if the code
                    // could be read from the other end. Only codes that are valid forwards get
                    // past the next check.
                    ASSERT_EQ(std::holds_alternative<BadValue>(forward), std::holds_alternative<BadValue>(both));
                    if (std::holds_alternative<BadValue>(forward))
                        continue;
                    const auto& answer = std::get<BothEnds>(both);
                    const Decoded& f = std::get<Decoded>(forward);
                    EXPECT_EQ(answer.forward.decoded.ohms, f.ohms);
                    // The optionals are dereferenced without a test because decode accepted the
                    // code: the first two bands are digits and the third is a multiplier.
                    EXPECT_EQ(answer.forward.standard,
                              standard_by_rule(std::uint64_t(*digit_of(code[0]) * 10 + *digit_of(code[1])),
                                               *multiplier_power(code[2]), to_double(f.tolerance_percent)));

                    // Read backwards: d c b a.
                    const bool fits = code[3] != Colour::black && digit_of(code[3]) && digit_of(code[2])
                                      && multiplier_power(code[1]) && tolerance_of(code[0]);
                    // A code that mirrors itself gives the same reading twice, so no reverse is
                    // expected although every band fits.
                    const bool same = code[0] == code[3] && code[1] == code[2];
                    // ASSERT, because the lines below dereference the digit, multiplier and
                    // tolerance optionals, which hold values only if fits is true.
                    ASSERT_EQ(answer.reverse.has_value(), fits && !same) << a << b << c << d;
                    if (!answer.reverse)
                        continue;
                    ++reversible;
                    // For yellow violet red brown the digits from the far end are brown and red,
                    // 12. Violet then multiplies by 10^7, giving 120000000 Ω, and yellow becomes
                    // the tolerance.
                    const std::uint64_t digits = std::uint64_t(*digit_of(code[3]) * 10 + *digit_of(code[2]));
                    const Decoded& r = answer.reverse->decoded;
                    EXPECT_EQ(r.ohms, make_decimal(digits, *multiplier_power(code[1])));
                    EXPECT_EQ(r.tolerance_percent, *tolerance_of(code[0]));
                    EXPECT_EQ(answer.reverse->standard,
                              standard_by_rule(digits, *multiplier_power(code[1]), to_double(r.tolerance_percent)));
                }
    // Shows that the checks on reverse readings ran at all; if none were ever offered, the loop
    // would skip them.
    EXPECT_GT(reversible, 0);
}

} // namespace
} // namespace vellisk::code
