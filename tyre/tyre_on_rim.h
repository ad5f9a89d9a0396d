#pragma once

#include "tyre/size.h"

#include <optional>

namespace tavrino::tyre {

// The rim widths, in inches (the "J" number), a tyre of a size is made for.
struct RimRange {
    double low_in = 0;
    double high_in = 0;
    bool holds(double rimIn) const { return low_in <= rimIn && rimIn <= high_in; }
};

// The measuring (design) rim: the rim the tyre's section width is defined on; none for a
// flotation size ("31x10.50R15"), whose measuring rims the American tables list size by size.
std::optional<double> measuringRimIn(const Size& size);

// The section width in mm of the tyre on a rim of the given width in inches (a multiple of
// 0.5); the nominal width where the measuring rim is not known.
double sectionWidthOnRim(const Size& size, double rimIn);

// The same in hundredths of a mm, a whole number.
double sectionWidthHundredths(const Size& size, double rimIn);

} // namespace tavrino::tyre
