#include "tyre/speed_symbol.h"

#include <array>

namespace tavrino::tyre {

namespace {

struct Category {
    std::string_view symbol;
    int kmh;
};

// The speed categories of ISO 4000-1 (and ETRTO's and JATMA's copies of it), in order of speed:
// A1-A8 in steps of 5 km/h, then B 50 ... Y 300. As tyre makers publish it:
// https://mitas-tires.com/en-us/tech/markings-and-definitions (A8 25 mph, B 31 mph) and
// https://bestdrive.no/dekk/hastighets-og_lasteindeks.html (L 120 ... Y 300).
constexpr std::array<Category, 29> categories = {
    {{"A1", 5},  {"A2", 10}, {"A3", 15}, {"A4", 20}, {"A5", 25}, {"A6", 30}, {"A7", 35}, {"A8", 40},
     {"B", 50},  {"C", 60},  {"D", 65},  {"E", 70},  {"F", 80},  {"G", 90},  {"J", 100}, {"K", 110},
     {"L", 120}, {"M", 130}, {"N", 140}, {"P", 150}, {"Q", 160}, {"R", 170}, {"S", 180}, {"T", 190},
     {"U", 200}, {"H", 210}, {"V", 240}, {"W", 270}, {"Y", 300}}};

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

const Category* categoryAt(std::string_view text) {
    // The two-character symbols first: "A8" is no "A".
    const Category* found = nullptr;
    for (const Category& category : categories) {
        const std::size_t length = category.symbol.size();
        bool same = text.size() >= length;
        for (std::size_t i = 0; same && i < length; ++i) {
            same = upper(text[i]) == category.symbol[i];
        }
        if (same && (!found || length > found->symbol.size())) {
            found = &category;
        }
    }
    return found;
}

} // namespace

std::string_view speedSymbols() {
    return "A1〜A8、B、C、D、E、F、G、J、K、L、M、N、P、Q、R、S、T、U、H、V、W、Y";
}

std::optional<SpeedRating> speedRating(std::string_view symbol, bool bracketed) {
    const Category* category = categoryAt(symbol);
    if (!category || category->symbol.size() != symbol.size()) {
        return std::nullopt;
    }
    const std::string printed(category->symbol);
    return SpeedRating{bracketed ? "(" + printed + ")" : printed, category->kmh, bracketed};
}

std::size_t speedSymbolLength(std::string_view text) {
    const Category* category = categoryAt(text);
    return category ? category->symbol.size() : 0;
}

SpeedRating zrRating() {
    return {"ZR", 240, true};
}

// V was first printed in the size ("205VR15") as the symbol above H, before V was fixed at
// 240 km/h: https://autocar.jp/post/1115342/2.
SpeedRating vrRating() {
    return {"VR", 210, true};
}

} // namespace tavrino::tyre
