#pragma once

#include "tyre/load_pressure.h"
#include "tyre/size.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace tavrino::tyre {

// The metric grid the finder walks: every width, aspect ratio and wheel a size could have, not
// a list of sizes on sale.
inline constexpr int gridNarrowest = 125, gridWidest = 355, gridWidthStep = 10;
inline constexpr int gridLowestAspect = 25, gridHighestAspect = 85, gridAspectStep = 5;
inline constexpr int gridSmallestWheel = 10, gridLargestWheel = 24;

// How far from the standard's width the finder looks unless told the widths: an inch-up adds
// about 10 mm of width an inch, so 30 mm covers three inches up or down.
inline constexpr int finderWidthReach = 30;
// The width a shop fits for each inch of wheel up (and takes off for each inch down).
inline constexpr int widthPerInch = 10;

struct FinderOptions {
    double within_percent = 3; // largest diameter difference, either way
    std::vector<int> wheels;   // only these wheel sizes; empty for all of the grid
    // The narrowest and widest width; without them the standard's ± finderWidthReach.
    std::optional<std::pair<int, int>> widths;
    std::size_t limit = 20;          // the best this many
    std::optional<int> pressure_kpa; // the placard pressure the needed load indices hold at
    LoadTable standard_load = defaultStandardLoadTable; // for tyres without XL
};

struct Alternative {
    Size size;
    double diameter_mm = 0;
    double difference_mm = 0;      // minus the standard's diameter
    double difference_percent = 0; // of the standard's diameter
    double actual_kmh_at_40 = 0;   // behind a meter showing 40 km/h, exact on the standard tyre
    bool inspection_pass = false;  // the inspection window for vehicles made from 2007
    // How many 10 mm steps the width lies from the shop's width for its wheel.
    int width_steps_off = 0;
    // The lowest load index that carries the standard tyre's load at the placard pressure, as a
    // standard-load tyre (of the options' table) and as an XL (ETRTO) tyre; nothing without a
    // load index on the standard tyre (or for a light-truck or van tyre).
    std::optional<int> needs_standard_load_index;
    std::optional<int> needs_extra_load_index;
};

// The widths the finder looks at for this standard tyre, within the grid.
std::pair<int, int> finderWidths(const Size& standard, const FinderOptions& options);

// The pressure the needed load indices hold at: the placard pressure, or the reference pressure
// of the standard tyre's table; nothing when the standard tyre is in no table.
std::optional<int> finderPressure(const Size& standard, const FinderOptions& options);

// Throws InputError when a placard pressure is given and the standard tyre has no load index,
// is in no passenger-car table or the pressure lies outside its table (as placardTable).
// The sizes of the grid other than the standard one whose diameter lies within the tolerance
// and that pass the inspection window for vehicles made from 2007, in the order a tyre shop
// offers them: the wheels one and two inches up and the same wheel first, then more inches up,
// inch-downs last; within those, the nearest first, counting each 10 mm step from the width the
// shop fits for the wheel (the standard's, 10 mm more for each inch up and 10 mm less for each
// inch down) as much as 1 % of diameter; then +1 before +2 before the same inch, the narrower
// width.
std::vector<Alternative> findAlternatives(const Size& standard, const FinderOptions& options);

} // namespace tavrino::tyre
