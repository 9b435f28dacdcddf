// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/measured_answer.h"

#include "answers/json.h"
#include "answers/number_text.h"

namespace vellisk::answers {

namespace {

// Turns a meter reading that has been compared with a colour code and the standard values into
// lines for people or into JSON. Both forms walk the same result in the same order: the reading
// and its range, the checks of the code where there is one, then the values the part could be. The
// lines round and leave out what is absent, while the JSON keeps each key and writes null or an
// empty list.
std::string names_text(const std::vector<std::string_view>& names)
{
    std::string text;
    for (std::string_view name : names)
        text.append(text.empty() ? "" : " ").append(name);
    return text;
}

// Tells an absent code from a list: no value gives null, not []. The text side has no such case,
// as its caller tests for a code before it calls names_text.
std::string names_json(const std::optional<std::vector<std::string_view>>& names)
{
    if (!names)
        return json::null();
    json::Array list;
    for (std::string_view name : *names)
        list.add(json::string(name));
    return list.text();
}

// A check without a tolerance or a deviation loses just that phrase, so with neither the line runs
// "marked", the value, the range, then the verdict.
std::string code_line(const code::CodeCheck& check)
{
    std::string line = "marked " + ohms_text(check.ohms);
    if (check.tolerance_percent)
        line += " ±" + plain_text(*check.tolerance_percent) + " %";
    line += " (" + ohms_text(check.min_ohms) + " … " + ohms_text(check.max_ohms) + "): ";
    if (check.deviation_percent)
        line += "the reading is " + error_text(*check.deviation_percent) + " off, ";
    return line + std::string(verdict_words(check.verdict));
}

// The "; " goes in only when a 4-band code was written before the 5-band one, so a lone 5-band
// code has no stray separator. With neither, the line ends in "no colour code".
std::string could_be_line(const code::CouldBe& value)
{
    std::string line = "could be " + ohms_text(value.ohms) + " of " + std::string(series_name(value.series)) + " ±"
                       + plain_text(value.tolerance_percent) + " %: ";
    std::string codes;
    if (value.bands4)
        codes = "4 bands " + names_text(*value.bands4);
    if (value.bands5)
        codes.append(codes.empty() ? "" : "; ").append("5 bands " + names_text(*value.bands5));
    return line + (codes.empty() ? "no colour code" : codes);
}

} // namespace

Lines measured_lines(const code::Measured& answer, std::span<const code::ESeries> series)
{
    // The range's ends are doubles and ohms_text is given decimals, so they are rounded to six
    // digits first: 4573.799999999999 shows as 4573.8.
    Lines lines{"reading " + ohms_text(answer.reading) + " ±" + plain_text(answer.accuracy_percent) + " % ("
                + ohms_text(rounded(answer.low_ohms, 6)) + " … " + ohms_text(rounded(answer.high_ohms, 6)) + ")"};
    if (answer.code)
        for (const code::CodeCheck& check : *answer.code)
            lines.push_back(code_line(check));
    for (const code::CouldBe& value : answer.could_be)
        lines.push_back(could_be_line(value));
    // The series are used only here, to say what was searched in vain. The last name is joined by
    // " or " and those between by ", ": three read "E12, E24 or E96", two "E12 or E24".
    if (answer.could_be.empty()) {
        std::string names;
        for (std::size_t i = 0; i < series.size(); ++i)
            names.append(i == 0 ? "" : i + 1 == series.size() ? " or " : ", ").append(series_name(series[i]));
        lines.push_back("could be nothing of " + names);
    }
    return lines;
}

std::string measured_json(const code::Measured& answer)
{
    // Stays null when the answer holds no code; a code with an empty list of checks would give []
    // instead.
    std::string code = json::null();
    if (answer.code) {
        json::Array checks;
        for (const code::CodeCheck& check : *answer.code)
            checks.add(json::Object()
                           .add("ohms", json::exact(check.ohms))
                           .add("tolerance_percent",
                                check.tolerance_percent ? json::exact(*check.tolerance_percent) : json::null())
                           .add("min_ohms", json::exact(check.min_ohms))
                           .add("max_ohms", json::exact(check.max_ohms))
                           .add("deviation_percent", json::number(check.deviation_percent))
                           .add("verdict", json::string(verdict_words(check.verdict)))
                           .text());
        // The move picks the text() that closes the array in place, without a copy; checks must
        // not be used after it.
        code = std::move(checks).text();
    }
    json::Array could_be;
    for (const code::CouldBe& value : answer.could_be)
        could_be.add(json::Object()
                         .add("series", json::string(series_name(value.series)))
                         .add("ohms", json::exact(value.ohms))
                         .add("tolerance_percent", json::exact(value.tolerance_percent))
                         .add("bands4", names_json(value.bands4))
                         .add("bands5", names_json(value.bands5))
                         .text());
    // code and could_be.text() are JSON already and go in as they are; quoting them would turn the
    // lists into strings.
    return json::Object()
        .add("reading_ohms", json::exact(answer.reading))
        .add("accuracy_percent", json::exact(answer.accuracy_percent))
        .add("low_ohms", json::number(answer.low_ohms))
        .add("high_ohms", json::number(answer.high_ohms))
        .add("code", code)
        .add("could_be", could_be.text())
        .text();
}

} // namespace vellisk::answers
