#include "tyre/speed_symbol.h"

#include <array>

namespace tavrino::tyre {

namespace {

struct Category {
    char symbol;
    int kmh;
};

// The speed categories of the tyre standards (ISO 4000-1, ETRTO, JATMA).
constexpr std::array<Category, 13> categories = {{{'L', 120},
                                                  {'M', 130},
                                                  {'N', 140},
                                                  {'P', 150},
                                                  {'Q', 160},
                                                  {'R', 170},
                                                  {'S', 180},
                                                  {'T', 190},
                                                  {'U', 200},
                                                  {'H', 210},
                                                  {'V', 240},
                                                  {'W', 270},
                                                  {'Y', 300}}};

} // namespace

std::string_view speedSymbols() {
    return "L、M、N、P、Q、R、S、T、U、H、V、W、Y";
}

std::optional<SpeedRating> speedRating(char symbol, bool bracketed) {
    const char upper =
        (symbol >= 'a' && symbol <= 'z') ? static_cast<char>(symbol - 'a' + 'A') : symbol;
    for (const Category& category : categories) {
        if (category.symbol == upper) {
            std::string printed(1, upper);
            return SpeedRating{bracketed ? "(" + printed + ")" : printed, category.kmh, bracketed};
        }
    }
    return std::nullopt;
}

SpeedRating zrRating() {
    return {"ZR", 240, true};
}

} // namespace tavrino::tyre
