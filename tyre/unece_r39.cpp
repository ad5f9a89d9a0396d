#include "tyre/unece_r39.h"

#include "tyre/geometry.h"
#include "tyre/number_text.h"

namespace tavrino::tyre {

std::string r39RuleText() {
    return "実速度 ≤ メーターの表示 ≤ 実速度 × " + shortestText(1.1) + " + 4 km/h";
}

std::vector<R39Check> checkR39(const Size& standard, const Size& comparison) {
    const double standardDiameter = diameterFiftieths(standard);
    const double comparisonDiameter = diameterFiftieths(comparison);
    std::vector<R39Check> checks;
    for (const double actual : r39TestSpeeds) {
        R39Check check;
        check.actual_kmh = actual;
        check.shown_kmh = actual * standardDiameter / comparisonDiameter;
        // V2·d1/d2 ≥ V2 and V2·d1/d2 ≤ 1.1·V2 + 4, multiplied out: whole numbers, exact in a
        // double.
        check.pass = standardDiameter >= comparisonDiameter &&
                     10 * actual * standardDiameter <= (11 * actual + 40) * comparisonDiameter;
        checks.push_back(check);
    }
    return checks;
}

} // namespace tavrino::tyre
