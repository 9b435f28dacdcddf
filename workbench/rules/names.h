// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The workbench's controls by name: each widget's objectName, the key its
// input is remembered under, and the field a page's rules hang a message on.
namespace vellisk::workbench::names {

// Holds the strings that tie a page's widgets to its rules and its saved inputs. Each name is a
// compile-time constant over a string literal, so it ends in a null and data() can go straight to
// QString::fromUtf8, as the window does for the page list. save_field and restore_field build
// their keys from a widget's objectName, so changing a string here leaves the input saved under
// the old one unread.
inline constexpr std::string_view pages = "wbPages";

// Fields of the same kind on two pages, such as findMin and divMin, differ by their prefix, so a
// name picks out one widget in the whole window. An OptionField pairs an option with one of these:
// a refusal that names --min goes to the field paired with it.
inline constexpr std::string_view find_target = "findTarget";
inline constexpr std::string_view find_series = "findSeries";
inline constexpr std::string_view find_min = "findMin";
inline constexpr std::string_view find_max = "findMax";
inline constexpr std::string_view find_parts = "findParts";
inline constexpr std::string_view find_exclude = "findExclude";
inline constexpr std::string_view find_not_target = "findNotTarget";
inline constexpr std::string_view find_tolerance = "findTolerance";
inline constexpr std::string_view find_count = "findCount";
inline constexpr std::string_view find_answers = "findAnswers";

inline constexpr std::string_view div_form = "divForm";
inline constexpr std::string_view div_ratio = "divRatio";
inline constexpr std::string_view div_in = "divIn";
inline constexpr std::string_view div_out = "divOut";
inline constexpr std::string_view div_ref = "divRef";
inline constexpr std::string_view div_adj_current = "divAdjCurrent";
inline constexpr std::string_view div_total = "divTotal";
inline constexpr std::string_view div_series = "divSeries";
inline constexpr std::string_view div_min = "divMin";
inline constexpr std::string_view div_max = "divMax";
inline constexpr std::string_view div_count = "divCount";
inline constexpr std::string_view div_current = "divCurrent";
inline constexpr std::string_view div_r1 = "divR1";
inline constexpr std::string_view div_r2 = "divR2";
inline constexpr std::string_view div_exclude = "divExclude";
inline constexpr std::string_view div_tolerance = "divTolerance";
inline constexpr std::string_view div_answers = "divAnswers";

inline constexpr std::string_view mark_input = "markInput";
inline constexpr std::string_view mark_answers = "markAnswers";
inline constexpr std::string_view mark_value = "markValue";
inline constexpr std::string_view mark_codes = "markCodes";
inline constexpr std::string_view mark_tolerance = "markTolerance";

// The reading, accuracy, code and series here match the four members of MeasuredInputs.
inline constexpr std::string_view meas_reading = "measReading";
inline constexpr std::string_view meas_accuracy = "measAccuracy";
inline constexpr std::string_view meas_code = "measCode";
inline constexpr std::string_view meas_series = "measSeries";
inline constexpr std::string_view meas_answers = "measAnswers";

inline constexpr std::string_view parts_table = "partsTable";

} // namespace vellisk::workbench::names
