#include "tyre/wheel_change.h"

#include "numtext/decimal_to_double.h"
#include "tyre/full_width.h"
#include "tyre/input_error.h"
#include "tyre/japan_protrusion.h"
#include "tyre/number_text.h"
#include "tyre/verdict_text.h"

#include <cmath>

namespace tavrino::tyre {

namespace {

constexpr double largestClearanceMm = 200;

// The distances are worked out in hundredths of a mm, where every term is a whole number (rims
// go in half inches of 25.4 mm, offsets and gaps in tenths of a mm), and shown to 0.1 mm,
// finer than any tyre is made or a gap is measured; the verdict is taken on the figure shown.
double hundredths(double tenthsMm) {
    return 10 * std::round(tenthsMm * 10);
}

// Halves round away from zero: a whole number of hundredths over 10 is exact at a half.
double tenthMm(double hundredthsMm) {
    const double tenths = std::round(hundredthsMm / 10);
    return tenths == 0 ? 0 : tenths / 10; // no "-0"
}

MountedTyre mount(const Size& size, const Wheel& wheel, const char* which) {
    requireFits(size, wheel, which);
    MountedTyre mounted;
    mounted.wheel = wheel;
    mounted.section_width_mm = tenthMm(sectionWidthHundredths(size, wheel.width_in));
    mounted.measuring_rim_in = measuringRimIn(size);
    if (const auto approved = approvedRims(size)) {
        mounted.approved_rim_in = approved->range;
        mounted.approved_rim_source = approved->source;
        mounted.rim_approved = approved->range.holds(wheel.width_in);
    }
    return mounted;
}

void warnOfRim(const MountedTyre& mounted, const Size& size, const char* which,
               std::vector<std::string>& warnings) {
    if (mounted.rim_approved != false) {
        return;
    }
    const RimRange& range = *mounted.approved_rim_in;
    const double rim = mounted.wheel.width_in;
    const bool far =
        rim < range.low_in - farOutsideRangeIn || rim > range.high_in + farOutsideRangeIn;
    const bool rule = mounted.approved_rim_source == RimRangeSource::MeasuringRimRule;
    warnings.push_back(std::string(which) + " " + size.normalised() + " のリム幅 " +
                       rimWidthText(rim) + " は適用リム幅" + (rule ? "の目安" : "") + "（" +
                       rimWidthText(range.low_in) + "〜" + rimWidthText(range.high_in) + "）" +
                       (far ? "から大きく外れ、このタイヤは組めません" : "の外です"));
}

} // namespace

void requireFits(const Size& size, const Wheel& wheel, const char* which) {
    if (wheel.diameter_inch && *wheel.diameter_inch != size.wheel_inch) {
        throw InputError("ホイール " + wheel.normalised() + " の径 " +
                         std::to_string(*wheel.diameter_inch) + " インチは" + which + " " +
                         size.normalised() + " のリム径 " + std::to_string(size.wheel_inch) +
                         " インチと違います");
    }
}

Wheel sameWheel(const Size& standard, const Wheel& wheel, const Size& comparison) {
    if (comparison.wheel_inch != standard.wheel_inch) {
        throw InputError("比較タイヤ " + comparison.normalised() + " はリム径 " +
                         std::to_string(comparison.wheel_inch) +
                         " インチで、標準タイヤのホイール " + wheel.normalised() +
                         " には組めません（比較タイヤのホイールも指定して"
                         "ください）");
    }
    return wheel;
}

WheelChange compareWheels(const Size& standard, const Wheel& standardWheel, const Size& comparison,
                          const Wheel& comparisonWheel, std::optional<double> clearanceMm,
                          std::optional<VehicleKind> vehicle) {
    WheelChange change;
    change.standard = mount(standard, standardWheel, "標準タイヤ");
    change.comparison = mount(comparison, comparisonWheel, "比較タイヤ");
    // The rim's faces lie half its width either side of its centre; the inset puts that
    // centre inward of the hub face. 1270 hundredths of a mm are half an inch.
    const double halfWidening = 1270 * (comparisonWheel.width_in - standardWheel.width_in);
    const double insetChange =
        hundredths(comparisonWheel.offset_mm) - hundredths(standardWheel.offset_mm);
    change.outer_change_mm = tenthMm(halfWidening - insetChange);
    change.inner_change_mm = tenthMm(halfWidening + insetChange);
    change.tyre_outer_change_mm =
        tenthMm((sectionWidthHundredths(comparison, comparisonWheel.width_in) -
                 sectionWidthHundredths(standard, standardWheel.width_in)) /
                    2 -
                insetChange);
    warnOfRim(change.standard, standard, "標準タイヤ", change.warnings);
    warnOfRim(change.comparison, comparison, "比較タイヤ", change.warnings);
    if (clearanceMm) {
        Protrusion protrusion;
        protrusion.clearance_mm = *clearanceMm;
        // The standard tyre's outer face lies half its section outward of the rim's centre,
        // which the inset puts inward of the hub face; the gap is measured from that face.
        protrusion.fender_line_mm =
            (sectionWidthHundredths(standard, standardWheel.width_in) / 2 -
             hundredths(standardWheel.offset_mm) + hundredths(*clearanceMm)) /
            100;
        protrusion.tyre_mm =
            tenthMm(hundredths(change.tyre_outer_change_mm) - hundredths(*clearanceMm));
        // The rim's outer face, half its nominal width outward of its centre (the flange stands
        // a few mm further; the maker's drawing tells).
        protrusion.wheel_mm =
            tenthMm(1270 * comparisonWheel.width_in - hundredths(comparisonWheel.offset_mm) -
                    100 * protrusion.fender_line_mm);
        const ProtrusionVerdict verdict =
            judgeTyreProtrusion(protrusion.tyre_mm, protrusion.wheel_mm, vehicle,
                                standard.lightTruckOrVan() || comparison.lightTruckOrVan());
        protrusion.pass = verdict.pass;
        protrusion.vehicle = verdict.vehicle;
        protrusion.vehicle_assumed = verdict.vehicle_assumed;
        protrusion.reason = verdict.reason;
        protrusion.wheel_out = verdict.wheel_out;
        const std::string out =
            "比較タイヤはフェンダーから " + fixedText(protrusion.tyre_mm, 1) + " mm はみ出し";
        if (verdict.wheel_out) {
            change.warnings.push_back("比較タイヤのホイール（リム）がフェンダーから " +
                                      fixedText(protrusion.wheel_mm, 1) +
                                      " mm はみ出し、保安基準（ホイールははみ出し不可）に" +
                                      "適合しません");
        } else if (!verdict.pass) {
            change.warnings.push_back(out + "ます。" + verdict.reason +
                                      "、保安基準 第18条の判定はできません（乗用車は 10 mm "
                                      "未満なら" +
                                      passText(true) + "、貨物車は少しでもはみ出すと" +
                                      passText(false) + "）");
        } else if (!*verdict.pass) {
            change.warnings.push_back(
                out + (verdict.vehicle == VehicleKind::Passenger
                           ? "、保安基準（乗用車のタイヤは 10 mm 未満）に適合しません"
                           : "、保安基準（貨物車のタイヤははみ出し不可）に適合しません"));
        }
        change.protrusion = protrusion;
    }
    return change;
}

double parseClearance(std::string_view text) {
    const std::string ascii = withDecimalPoint(foldFullWidth(text, "フェンダーまでの隙間").text);
    const std::size_t start = !ascii.empty() && (ascii[0] == '-' || ascii[0] == '+') ? 1 : 0;
    const std::size_t point = ascii.find('.');
    const bool readable =
        ascii.size() > start &&
        ascii.find_first_not_of("0123456789.", start) == std::string::npos &&
        (point == std::string::npos || (point > start && point + 1 < ascii.size() &&
                                        ascii.find('.', point + 1) == std::string::npos));
    if (!readable) {
        throw InputError("フェンダーまでの隙間 " + quoted(text) +
                         " は数ではありません（mm で、内側が正。例 12、" + shortestText(-3.5) +
                         "）");
    }
    const numtext::DecimalToDouble value = numtext::decimalToDouble(ascii.substr(start));
    const double mm = ascii[0] == '-' ? -value.value : value.value;
    if (!value.inRange || std::fabs(mm) > largestClearanceMm) {
        throw InputError("フェンダーまでの隙間 " + quoted(text) + " は範囲外です（-200〜200 mm）");
    }
    if (point != std::string::npos && ascii.size() - point > 2) {
        throw InputError("フェンダーまでの隙間 " + quoted(text) + " は 0.1 mm 単位までです");
    }
    return mm == 0 ? 0 : mm;
}

} // namespace tavrino::tyre
