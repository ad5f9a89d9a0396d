#pragma once

#include <string>

namespace tavrino::tyre {

// Figures are written with the decimal separator the window's texts use
// (numtext::decimalSeparator), so that a report reads one way throughout: "634,5" where the
// window shows "634,5".

// The shortest decimal text that reads back as the same double: 634.5, not 634.50000000000006.
std::string shortestText(double value);

// The value rounded to a fixed count of decimals: fixedText(42.5531, 2) is "42.55".
std::string fixedText(double value, int decimals);

// The shortest text with ".", whatever the separator: for a designation such as a rim width
// ("7.5J") or a wheel ("17×7.5J+48"), written as on the wheel and in the makers' tables.
std::string designationText(double value);

// A number as typed, with the separator the report writes read as the decimal point: where the
// separator is ",", "5,5" (between digits) is "5.5", so that what the report shows reads back.
// A "." stays a decimal point too, as designations ("7.5J") are written with it.
std::string withDecimalPoint(std::string text);

} // namespace tavrino::tyre
