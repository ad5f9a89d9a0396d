#include "tyre/wheel_change.h"

#include "numtext/decimal_to_double.h"
#include "tyre/full_width.h"
#include "tyre/input_error.h"
#include "tyre/japan_protrusion.h"
#include "tyre/number_text.h"

#include <cmath>

namespace tavrino::tyre {

namespace {

constexpr double mmPerInch = 25.4;
constexpr double largestClearanceMm = 200;

// Every distance is given to 0.1 mm, finer than any tyre is made or a gap is measured; the
// verdict is taken on the figure shown.
double tenthMm(double mm) {
    const double rounded = std::round(mm * 10) / 10;
    return rounded == 0 ? 0 : rounded; // no "-0"
}

std::string rimText(double inches) {
    return shortestText(inches) + "J";
}

MountedTyre mount(const Size& size, const Wheel& wheel, const char* which) {
    if (wheel.diameter_inch && *wheel.diameter_inch != size.wheel_inch) {
        throw InputError("ホイール " + wheel.normalised() + " の径 " +
                         std::to_string(*wheel.diameter_inch) + " インチは" + which + " " +
                         size.normalised() + " のリム径 " + std::to_string(size.wheel_inch) +
                         " インチと違います");
    }
    MountedTyre mounted;
    mounted.wheel = wheel;
    mounted.section_width_mm = tenthMm(sectionWidthOnRim(size, wheel.width_in));
    mounted.measuring_rim_in = measuringRimIn(size);
    mounted.approved_rim_in = approvedRimIn(size);
    if (mounted.approved_rim_in) {
        mounted.rim_approved = mounted.approved_rim_in->holds(wheel.width_in);
    }
    return mounted;
}

void warnOfRim(const MountedTyre& mounted, const Size& size, const char* which,
               std::vector<std::string>& warnings) {
    if (mounted.rim_approved == false) {
        warnings.push_back(std::string(which) + " " + size.normalised() + " のリム幅 " +
                           rimText(mounted.wheel.width_in) + " は適用リム幅（" +
                           rimText(mounted.approved_rim_in->low_in) + "〜" +
                           rimText(mounted.approved_rim_in->high_in) + "）の外です");
    }
}

} // namespace

WheelChange compareWheels(const Size& standard, const Wheel& standardWheel, const Size& comparison,
                          const Wheel& comparisonWheel, std::optional<double> clearanceMm) {
    WheelChange change;
    change.standard = mount(standard, standardWheel, "標準タイヤ");
    change.comparison = mount(comparison, comparisonWheel, "比較タイヤ");
    // The rim's faces lie half its width either side of its centre; the inset puts that
    // centre inward of the hub face.
    const double halfWidening = mmPerInch * (comparisonWheel.width_in - standardWheel.width_in) / 2;
    const double insetChange = comparisonWheel.offset_mm - standardWheel.offset_mm;
    change.outer_change_mm = tenthMm(halfWidening - insetChange);
    change.inner_change_mm = tenthMm(halfWidening + insetChange);
    change.tyre_outer_change_mm = tenthMm((sectionWidthOnRim(comparison, comparisonWheel.width_in) -
                                           sectionWidthOnRim(standard, standardWheel.width_in)) /
                                              2 -
                                          insetChange);
    warnOfRim(change.standard, standard, "標準タイヤ", change.warnings);
    warnOfRim(change.comparison, comparison, "比較タイヤ", change.warnings);
    if (clearanceMm) {
        Protrusion protrusion;
        protrusion.clearance_mm = *clearanceMm;
        protrusion.tyre_mm = tenthMm(change.tyre_outer_change_mm - *clearanceMm);
        protrusion.pass = tyreProtrusionPasses(protrusion.tyre_mm);
        if (!protrusion.pass) {
            change.warnings.push_back("比較タイヤはフェンダーから " +
                                      fixedText(protrusion.tyre_mm, 1) +
                                      " mm はみ出し、保安基準（乗用車のタイヤは 10 mm 未満）"
                                      "に適合しません");
        }
        change.protrusion = protrusion;
    }
    return change;
}

double parseClearance(std::string_view text) {
    const std::string ascii = foldFullWidth(text, "フェンダーまでの隙間").text;
    const std::size_t start = !ascii.empty() && (ascii[0] == '-' || ascii[0] == '+') ? 1 : 0;
    const std::size_t point = ascii.find('.');
    const bool readable =
        ascii.size() > start &&
        ascii.find_first_not_of("0123456789.", start) == std::string::npos &&
        (point == std::string::npos || (point > start && point + 1 < ascii.size() &&
                                        ascii.find('.', point + 1) == std::string::npos));
    if (!readable) {
        throw InputError("フェンダーまでの隙間 " + quoted(text) +
                         " は数ではありません（mm で、内側が正。例 12、-3.5）");
    }
    const numtext::DecimalToDouble value = numtext::decimalToDouble(ascii.substr(start));
    const double mm = ascii[0] == '-' ? -value.value : value.value;
    if (!value.inRange || std::fabs(mm) > largestClearanceMm) {
        throw InputError("フェンダーまでの隙間 " + quoted(text) + " は範囲外です（-200〜200 mm）");
    }
    return mm == 0 ? 0 : mm;
}

} // namespace tavrino::tyre
