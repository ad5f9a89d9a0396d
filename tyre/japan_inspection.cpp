#include "tyre/japan_inspection.h"

#include "tyre/geometry.h"

#include <algorithm>

namespace tavrino::tyre {

namespace {

// Each bound is one division of exact values, rounded once, as the actual speed is: a speed
// exactly on a bound compares equal to it.
SpeedWindow window(double meterKmh, double highDivisor, double actualKmh) {
    SpeedWindow window;
    window.low_kmh = 10 * (meterKmh - 6) / 11;
    window.high_kmh = 100 * meterKmh / highDivisor;
    window.pass = window.low_kmh <= actualKmh && actualKmh <= window.high_kmh;
    window.margin_kmh = std::min(actualKmh - window.low_kmh, window.high_kmh - actualKmh);
    return window;
}

} // namespace

std::string madeFromText() {
    return "2007年1月1日以降";
}

std::string madeUntilText() {
    return "2006年12月31日まで";
}

std::string vehiclesMadeText(const std::string& period) {
    return period + "に製作された車";
}

JapanInspection inspectJapan(double meterKmh, double actualKmh) {
    return {meterKmh, actualKmh, window(meterKmh, 94, actualKmh), window(meterKmh, 90, actualKmh)};
}

JapanInspection inspectJapan(const Size& standard, const Size& comparison) {
    return inspectJapan(inspectionMeterKmh,
                        actualOnComparison(inspectionMeterKmh, standard, comparison));
}

} // namespace tavrino::tyre
