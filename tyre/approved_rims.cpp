#include "tyre/approved_rims.h"

namespace tavrino::tyre {

namespace {

struct PublishedRange {
    int width_mm;
    int aspect_percent;
    int wheel_inch;
    bool commercial; // a "C" size
    RimRange rims;
};

// Approved rim widths published size by size, as we could read them:
constexpr PublishedRange publishedRanges[] = {
    // JATMA Year Book: 245/40R19, standard rim 8½J, approved 8J to 9½J, as quoted in
    // https://ameblo.jp/3dcadcae/entry-12907403107.html
    {245, 40, 19, false, {8.0, 9.5}},
    // 165/50R16, standard rim 5J, approved 4½J to 6J: 日比野オート「タイヤ標準リム幅、
    // 適用リム幅」, https://hibinoauto.com/blogs/kiji/hyojyn
    {165, 50, 16, false, {4.5, 6.0}},
    // The Tire and Rim Association's range for 205/55R16, 5.5 to 7.5 inches, as quoted in
    // https://vehiclestire.com/what-size-rim-to-buy-for-tire-size-205-55r16-2/ and
    // https://wheelstire.com/?p=35409
    {205, 55, 16, false, {5.5, 7.5}},
    // 205/60R15, measuring rim 6.0", rim width range 5.5" to 7.5": Tire Rack, "What is the
    // Rim Width Range for a Tire?",
    // https://tirerack.com/upgrade-garage/what-is-the-rim-width-range-for-a-tire
    {205, 60, 15, false, {5.5, 7.5}},
    // 245/45R20, rim width range 7.5" to 9": America's Tire, "Measuring Rim/Wheel Width",
    // https://www.americastire.com/learn/measuring-rim-width
    {245, 45, 20, false, {7.5, 9.0}},
    // 195/65R15: 5.5", 6.0", 6.5" and 7.0", tyresizecalculator.com, "Tire width for a wheel rim
    // size chart", http://www.tyresizecalculator.com/charts/tire-width-for-a-wheel-rim-size-chart
    {195, 65, 15, false, {5.5, 7.0}},
    // The Hiace's sizes, 対応リム幅: 195/80R15 107/105 LT 5〜6.5, 215/65R16C 109/107 6〜7.5,
    // 215/60R17C 109/107 6〜7.5, https://hiace-sgl.net/maintenance/tires/
    {195, 80, 15, false, {5.0, 6.5}},
    {215, 65, 16, true, {6.0, 7.5}},
    {215, 60, 17, true, {6.0, 7.5}},
};

} // namespace

std::optional<ApprovedRims> approvedRims(const Size& size) {
    if (size.form == SizeForm::Flotation) {
        return std::nullopt;
    }
    for (const PublishedRange& published : publishedRanges) {
        if (published.width_mm == size.width_mm &&
            published.aspect_percent == size.aspect_percent &&
            published.wheel_inch == size.wheel_inch && published.commercial == size.commercial) {
            return ApprovedRims{published.rims, RimRangeSource::Published};
        }
    }
    // The standards' own rule could not be read; the ranges of their size tables span, as a
    // shop puts it, "前後±0.5J~1J" around the standard (measuring) rim
    // (https://hibinoauto.com/blogs/kiji/hyojyn), and half an inch below to an inch above it
    // reproduces most of the published ranges above (the tests say which).
    const double measuring = *measuringRimIn(size);
    return ApprovedRims{{measuring - ruleBelowMeasuringIn, measuring + ruleAboveMeasuringIn},
                        RimRangeSource::MeasuringRimRule};
}

} // namespace tavrino::tyre
