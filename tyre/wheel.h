#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrino::tyre {

// A wheel as shops and wheel makers write it: "17×7J+48", "16x6.5J 5-114.3 +45".
struct Wheel {
    std::optional<int> diameter_inch; // the "17" of "17x7J", when given
    double width_in = 0;              // rim width between the flanges, the "7" of "7J"
    std::string flange = "J";         // the flange contour: "J", "JJ", "B"
    double offset_mm = 0;     // inset (ET): hub face outward of the rim centre; negative an outset
    std::string bolt_pattern; // "5-114.3": read and shown, not used

    // "17×7J+48 5-114.3", the form every wheel is shown in.
    std::string normalised() const;
};

// A rim width as wheels and the makers' tables write it: "7.5J".
std::string rimWidthText(double inches);

// The wheel ranges a text may hold.
inline constexpr double narrowestRimIn = 3, widestRimIn = 15;
inline constexpr double largestOffsetMm = 100; // either way
inline constexpr int smallestWheelDiameter = 10, largestWheelDiameter = 30;
inline constexpr std::size_t longestWheelText = 40; // characters

// Reads a wheel in the forms written in Japan: "7J+48", "7.5J+35", "17x7J+48",
// "17×7.0J インセット48", "16x6.5J 5-114.3 +45", "6.5J-16 +45", "8J-10", "8J アウトセット10",
// "8J+0", "8J ゼロセット", "ET48", in full-width characters too. The rim width must be a multiple
// of 0.5 inch from 3 to 15 and the offset within ±100 mm. Throws InputError naming the part that is
// wrong.
Wheel parseWheel(std::string_view text);

} // namespace tavrino::tyre
