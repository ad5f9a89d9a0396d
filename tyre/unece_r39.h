#pragma once

#include "tyre/size.h"

#include <string>
#include <vector>

namespace tavrino::tyre {

// UNECE Regulation No. 39 (speedometer equipment), Revision 1, paragraph 5.3: at the test speeds
// of paragraph 5.2.5 the speed shown, V1, and the true speed, V2, satisfy
// 0 ≤ V1 − V2 ≤ 0.1·V2 + 4 km/h (E/ECE/324/Rev.1/Add.38/Rev.1; EU OJ 42010X0513(03),
// http://eur-lex.europa.eu/eli/reg/2004/39(2)/oj).
struct R39Check {
    double actual_kmh = 0;
    double shown_kmh = 0;
    bool pass = false;
};

inline constexpr double r39TestSpeeds[] = {40, 80, 120};

// The rule as a report states it, its figure in the decimal separator of the numbers:
// "実速度 ≤ メーターの表示 ≤ 実速度 × 1.1 + 4 km/h".
std::string r39RuleText();

// The checks at each test speed for the comparison tyre under a meter exact on the standard tyre.
std::vector<R39Check> checkR39(const Size& standard, const Size& comparison);

} // namespace tavrino::tyre
