#pragma once

#include "tyre/size.h"

#include <optional>
#include <string_view>

namespace tavrino::tyre {

// A ply-rated size without a service description, as makers and shops state it equals a
// light-truck size with load indices: "145R12 6PR" is "145/80R12 80/78N LT".
struct PlyRatingEquivalent {
    int width_mm;
    int wheel_inch;
    int ply_rating;
    std::string_view equivalent; // the light-truck size it equals
    int load_index;              // single wheel
    int dual_load_index;         // twin wheels
};

// The published equivalent of a size printed without an aspect ratio and with a ply rating,
// or nothing where none is published (or the size has its own service description).
std::optional<PlyRatingEquivalent> plyRatingEquivalent(const Size& size);

// Gives a ply-rated size without a service description the load indices of its published
// equivalent.
void readPlyRatingEquivalent(Size& size);

} // namespace tavrino::tyre
