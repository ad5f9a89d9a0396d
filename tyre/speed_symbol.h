#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrino::tyre {

// How fast a tyre may go: a symbol of the speed-category table (A1 5 km/h ... Y 300 km/h), or
// a limit only known to lie above a speed: "(Y)" above 300 km/h, "ZR" without a symbol above
// 240 km/h, "VR" above 210 km/h, any bracketed symbol above that symbol's speed. Above a symbol's
// speed only the tyre's maker can say how fast it may go.
struct SpeedRating {
    std::string symbol; // as printed, upper case: "H", "A8", "(Y)", "ZR"
    int kmh = 0;        // the symbol's speed; the lowest the limit can be when above is set
    bool above = false;

    // Whether this rating allows less than the other one.
    bool lowerThan(const SpeedRating& other) const {
        return kmh < other.kmh || (kmh == other.kmh && !above && other.above);
    }
};

// The symbols of the table, in order of speed, for a message: "A1〜A8、B、C、…、W、Y".
std::string_view speedSymbols();

// The rating of one symbol ("H", "a8", either case), bracketed or not; nothing if the symbol is
// not in the table.
std::optional<SpeedRating> speedRating(std::string_view symbol, bool bracketed);

// The length of the symbol at the start of a text ("A8" 2, "H" 1), or 0 when none starts it.
std::size_t speedSymbolLength(std::string_view text);

// What "ZR" in place of "R" says when the size carries no speed symbol.
SpeedRating zrRating();

// What "VR" in place of "R" says, the older marking of a tyre made for more than H's 210 km/h.
SpeedRating vrRating();

} // namespace tavrino::tyre
