#pragma once

#include "tyre/size.h"

#include <vector>

namespace tavrino::tyre {

// UNECE Regulation No. 39: at the test speeds the speed shown, V1, never lies below the actual
// speed V2 and at most 0.1·V2 + 4 km/h above it.
struct R39Check {
    double actual_kmh = 0;
    double shown_kmh = 0;
    bool pass = false;
};

inline constexpr double r39TestSpeeds[] = {40, 80, 120};

// The checks at each test speed for the comparison tyre under a meter exact on the standard tyre.
std::vector<R39Check> checkR39(const Size& standard, const Size& comparison);

} // namespace tavrino::tyre
