#pragma once

#include "tyre/size.h"

namespace tavrino::tyre {

// The measures of a tyre of a size, new and unloaded, in mm.
struct Geometry {
    double sidewall_mm = 0;        // width × aspect ratio
    double diameter_mm = 0;        // two sidewalls and the wheel
    double circumference_mm = 0;   // π × diameter
    double revolutions_per_km = 0; // turns of the wheel per km rolled
};

Geometry geometryOf(const Size& size);

// The outer diameter in fiftieths of a millimetre, width × aspect + 1270 × wheel (a flotation
// size's inches × 1270): a whole number, held exactly, so that a ratio of two diameters rounds
// once.
double diameterFiftieths(const Size& size);

// One sidewall's height in hundredths of a millimetre, a whole number held exactly.
double sidewallHundredths(const Size& size);

// The actual speed (or distance) behind a meter reading on the comparison tyre, when the meter
// was exact on the standard tyre.
double actualOnComparison(double meter, const Size& standard, const Size& comparison);

} // namespace tavrino::tyre
