#include "tyre/geometry.h"

#include <numbers>

namespace tavrino::tyre {

double diameterFiftieths(const Size& size) {
    // 1 inch is 25.4 mm, 1270 fiftieths; a tenth of an inch is 127.
    if (size.form == SizeForm::Flotation) {
        return 127.0 * size.flotation_diameter_tenths;
    }
    // width × aspect / 100 × 2 mm of sidewalls is width × aspect fiftieths.
    return size.width_mm * size.aspect_percent + 1270.0 * size.wheel_inch;
}

double sidewallHundredths(const Size& size) {
    // Half of (diameter − wheel) in fiftieths is the same number in hundredths.
    return diameterFiftieths(size) - 1270.0 * size.wheel_inch;
}

Geometry geometryOf(const Size& size) {
    Geometry geometry;
    // Each division rounds the exact value once, so the diameter is the double nearest to
    // (width × aspect + 1270 × wheel) / 50 and prints as the same digits.
    geometry.sidewall_mm = sidewallHundredths(size) / 100;
    geometry.diameter_mm = diameterFiftieths(size) / 50;
    geometry.circumference_mm = std::numbers::pi * geometry.diameter_mm;
    geometry.revolutions_per_km = 1e6 / geometry.circumference_mm;
    return geometry;
}

double actualOnComparison(double meter, const Size& standard, const Size& comparison) {
    return meter * diameterFiftieths(comparison) / diameterFiftieths(standard);
}

} // namespace tavrino::tyre
