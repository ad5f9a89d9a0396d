#pragma once

#include "tyre/speed_symbol.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrino::tyre {

// Metric sizes with a "P" are made to the American passenger-car tables, with "LT" to the
// light-truck ones; the geometry is the same.
enum class SizePrefix { None, P, LT };

// A tyre as printed on its sidewall: "P225/45ZR17 94W XL".
struct Size {
    SizePrefix prefix = SizePrefix::None;
    int width_mm = 0;
    int aspect_percent = 0;
    int wheel_inch = 0;
    std::optional<int> load_index;    // the single-wheel index of "104/101S"
    std::optional<int> load_kg;       // from the load-index table
    std::optional<SpeedRating> speed; // the service description's symbol, or what "ZR" says
    bool extra_load = false;          // "XL" (or "RF"): reinforced

    // "195/65R15", the form every size is shown and compared in.
    std::string normalised() const;
};

// The size parts' ranges a text may hold.
inline constexpr int narrowestWidth = 100, widestWidth = 999;
inline constexpr int lowestAspect = 20, highestAspect = 100;
inline constexpr int smallestWheel = 10, largestWheel = 30;
inline constexpr std::size_t longestSizeText = 40; // characters

// Reads a size in any of the printed forms: "195/65R15", "195/65 R15", "195/65ZR15", "195/65-15",
// "195/65/15", with the prefixes "P" and "LT", an optional service description ("91H",
// "91(V)", "104/101S") and "XL", in full-width characters too. Throws InputError naming the
// part that is wrong. Reads left to right in one pass: the work and the stack do not grow with
// the text beyond that.
Size parseSize(std::string_view text);

} // namespace tavrino::tyre
