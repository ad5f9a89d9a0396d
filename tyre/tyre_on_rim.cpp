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

struct PublishedRange {
    int width_mm;
    int aspect_percent;
    int wheel_inch;
    RimRange rims;
};

// Approved rim widths of the sizes whose range is published where we could read it: no
// general rule gives the range from the size (the standards list it size by size), so sizes
// not listed are reported as unknown rather than guessed.
constexpr PublishedRange publishedRanges[] = {
    // JATMA Year Book: 245/40R19, standard rim 8½J, approved 8J to 9½J, as quoted in
    // https://ameblo.jp/3dcadcae/entry-12907403107.html
    {245, 40, 19, {8.0, 9.5}},
    // 165/50R16, standard rim 5J, approved 4½J to 6J: 日比野オート「タイヤ標準リム幅、
    // 適用リム幅」, https://hibinoauto.com/blogs/kiji/hyojyn
    {165, 50, 16, {4.5, 6.0}},
    // The Tire and Rim Association's range for 205/55R16, 5.5 to 7.5 inches, as quoted in
    // https://vehiclestire.com/what-size-rim-to-buy-for-tire-size-205-55r16-2/ and
    // https://wheelstire.com/?p=35409
    {205, 55, 16, {5.5, 7.5}},
    // 205/60R15, measuring rim 6.0", rim width range 5.5" to 7.5": Tire Rack, "What is the
    // Rim Width Range for a Tire?",
    // https://tirerack.com/upgrade-garage/what-is-the-rim-width-range-for-a-tire
    {205, 60, 15, {5.5, 7.5}},
    // 245/45R20, rim width range 7.5" to 9": America's Tire, "Measuring Rim/Wheel Width",
    // https://www.americastire.com/learn/measuring-rim-width
    {245, 45, 20, {7.5, 9.0}},
};

} // namespace

std::optional<double> measuringRimIn(const Size& size) {
    if (size.form == SizeForm::Flotation) {
        return std::nullopt;
    }
    const double inches = size.width_mm * measuringRimRatio(size.aspect_percent) / mmPerInch;
    return std::round(inches * 2) / 2;
}

std::optional<RimRange> approvedRimIn(const Size& size) {
    for (const PublishedRange& published : publishedRanges) {
        if (published.width_mm == size.width_mm &&
            published.aspect_percent == size.aspect_percent &&
            published.wheel_inch == size.wheel_inch) {
            return published.rims;
        }
    }
    return std::nullopt;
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
