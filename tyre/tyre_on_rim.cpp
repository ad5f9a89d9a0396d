#include "tyre/tyre_on_rim.h"

#include <cmath>

namespace tavrino::tyre {

namespace {

constexpr double mmPerInch = 25.4;

// The ratio of the measuring rim width to the nominal section width by aspect ratio series,
// for metric passenger car tyres: ISO 4000-1 (Passenger car tyres and rims, Part 1: Tyres,
// metric series) and the ETRTO Standards Manual, Passenger car tyres, "Measuring rim". The
// width is rounded to the nearest rim width code, in steps of 0.5. The ratios are ISO 4000-1's
// as we know them; the standard's text was not to be read, so the tests hold the rule to the
// measuring rims that are published size by size (JATMA, The Tire and Rim Association's
// through Tire Rack), 19 sizes from the 75 to the 35 series.
double measuringRimRatio(int aspectPercent) {
    if (aspectPercent >= 75) {
        return 0.70;
    }
    if (aspectPercent >= 60) {
        return 0.75;
    }
    if (aspectPercent >= 50) {
        return 0.80;
    }
    if (aspectPercent >= 45) {
        return 0.85;
    }
    if (aspectPercent >= 30) {
        return 0.90;
    }
    return 0.92;
}

} // namespace

std::optional<double> measuringRimIn(const Size& size) {
    if (size.form == SizeForm::Flotation) {
        return std::nullopt;
    }
    const double inches = size.width_mm * measuringRimRatio(size.aspect_percent) / mmPerInch;
    return std::round(inches * 2) / 2;
}

double sectionWidthOnRim(const Size& size, double rimIn) {
    return sectionWidthHundredths(size, rimIn) / 100;
}

double sectionWidthHundredths(const Size& size, double rimIn) {
    // UN Regulation No. 30, paragraph 6.1.1.1: S = S1 + K (A − A1) with K = 0.4, the rim
    // widths in mm (a rim width code times 25.4); A1 is here the measuring rim, so that on
    // it the section width is the nominal one. In hundredths of a mm every term is whole:
    // 0.4 × 25.4 mm is 1016 of them an inch, and rims go in half inches.
    const std::optional<double> measuring = measuringRimIn(size);
    return 100.0 * size.width_mm + (measuring ? 1016 * (rimIn - *measuring) : 0);
}

} // namespace tavrino::tyre
