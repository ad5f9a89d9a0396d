#pragma once

#include "tyre/size.h"

#include <cstddef>
#include <vector>

namespace tavrino::tyre {

// The metric grid the finder walks: every width, aspect ratio and wheel a size could have, not
// a list of sizes on sale.
inline constexpr int gridNarrowest = 125, gridWidest = 355, gridWidthStep = 10;
inline constexpr int gridLowestAspect = 25, gridHighestAspect = 85, gridAspectStep = 5;
inline constexpr int gridSmallestWheel = 10, gridLargestWheel = 24;

struct FinderOptions {
    double within_percent = 3; // largest diameter difference, either way
    std::vector<int> wheels;   // only these wheel sizes; empty for all of the grid
    int narrowest_mm = gridNarrowest;
    int widest_mm = gridWidest;
    std::size_t limit = 20; // the best this many
};

struct Alternative {
    Size size;
    double diameter_mm = 0;
    double difference_mm = 0;      // minus the standard's diameter
    double difference_percent = 0; // of the standard's diameter
    double actual_kmh_at_40 = 0;   // behind a meter showing 40 km/h, exact on the standard tyre
    bool inspection_pass = false;  // the inspection window for vehicles made from 2007
};

// The sizes of the grid other than the standard one whose diameter lies within the tolerance
// and that pass the inspection window for vehicles made from 2007, closest diameter first, then
// the width closest to the standard's.
std::vector<Alternative> findAlternatives(const Size& standard, const FinderOptions& options);

} // namespace tavrino::tyre
