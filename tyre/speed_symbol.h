#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrino::tyre {

// How fast a tyre may go: a symbol of the speed-category table (L 120 km/h ... Y 300 km/h), or
// a limit only known to lie above a speed: "(Y)" above 300 km/h, "ZR" without a symbol above
// 240 km/h, any bracketed symbol above that symbol's speed.
struct SpeedRating {
    std::string symbol; // as printed, upper case: "H", "(Y)", "ZR"
    int kmh = 0;        // the symbol's speed; the lowest the limit can be when above is set
    bool above = false;

    // Whether this rating allows less than the other one.
    bool lowerThan(const SpeedRating& other) const {
        return kmh < other.kmh || (kmh == other.kmh && !above && other.above);
    }
};

// The symbols of the table, in order of speed: "L, M, ..., Y".
std::string_view speedSymbols();

// The rating of one symbol letter (either case), bracketed or not; nothing if the letter is not
// in the table.
std::optional<SpeedRating> speedRating(char symbol, bool bracketed);

// What "ZR" in place of "R" says when the size carries no speed symbol.
SpeedRating zrRating();

} // namespace tavrino::tyre
