#include "model/verdicts.h"

#include "tyre/load_pressure.h"
#include "tyre/number_text.h"
#include "tyre/verdict_text.h"

#include <algorithm>

namespace tavrino::model {

namespace {

std::string kgText(double kg) {
    return tyre::shortestText(kg) + " kg";
}

std::string loadText(const tyre::Size& size) {
    return std::to_string(*size.load_index) + "（" + tyre::shortestText(*size.load_kg) + " kg）";
}

} // namespace

Verdict inspectionVerdict(const tyre::JapanInspection& japan) {
    const bool pass = japan.since_2007.pass;
    return {pass, tyre::passText(pass),
            "メーター " + tyre::shortestText(japan.meter_kmh) + " km/h で実速度 " +
                tyre::fixedText(japan.actual_kmh, 2) + " km/h（" +
                tyre::fixedText(japan.since_2007.low_kmh, 2) + "〜" +
                tyre::fixedText(japan.since_2007.high_kmh, 2) + " km/h なら" +
                tyre::passText(true) + "。" + tyre::vehiclesMadeText(tyre::madeFromText()) + "）"};
}

std::optional<Verdict> loadVerdict(const tyre::Size& standard, const tyre::Size& comparison,
                                   const std::optional<tyre::LoadPressure>& loads,
                                   tyre::LoadTable standardLoad,
                                   const std::optional<std::string>& unused) {
    if (!standard.load_kg || !comparison.load_kg) {
        return std::nullopt;
    }
    if (loads) {
        const std::string at = "指定空気圧 " + std::to_string(loads->pressure_kpa) +
                               " kPa で標準 " + kgText(loads->standard_kg) + "、比較 " +
                               (loads->comparison_kg ? kgText(*loads->comparison_kg) : "表の外") +
                               "。";
        const std::string tyre = comparison.normalised();
        if (!loads->comparison_needs_kpa) {
            return Verdict{false, tyre::enoughText(false),
                           at + tyre + " は表のどの空気圧（" +
                               std::to_string(tyre::referenceKpa(loads->comparison_table)) +
                               " kPa まで）でも標準タイヤの荷重を支えられません"};
        }
        // Never below the placard: the vehicle's maker asks for at least that.
        const int needs = std::max(*loads->comparison_needs_kpa, loads->pressure_kpa);
        const bool pass = needs == loads->pressure_kpa;
        return Verdict{pass, tyre::enoughText(pass),
                       at + tyre + " は " + std::to_string(needs) + " kPa 以上にしてください"};
    }
    const std::string indices = "標準 " + loadText(standard) + "、比較 " + loadText(comparison);
    const std::optional<tyre::LoadTable> standardTable = tyre::loadTableOf(standard, standardLoad);
    const std::optional<tyre::LoadTable> comparisonTable =
        tyre::loadTableOf(comparison, standardLoad);
    if (standardTable && comparisonTable && *standardTable != *comparisonTable) {
        const std::string parting =
            indices + "。XL とそうでないタイヤは同じ空気圧で支える荷重が違います。";
        if (unused) {
            return Verdict{false, "指定空気圧を確かめてください", parting + *unused, true};
        }
        return Verdict{false, "指定空気圧を入れてください",
                       parting + "車の指定空気圧（運転席のドアの開口部などのラベル）を入れると、"
                                 "比較タイヤに要る空気圧がわかります",
                       true};
    }
    const bool pass = *comparison.load_kg >= *standard.load_kg;
    return Verdict{pass, tyre::enoughText(pass), indices};
}

std::optional<Verdict> speedVerdict(const tyre::Size& standard, const tyre::Size& comparison) {
    if (!standard.speed || !comparison.speed) {
        return std::nullopt;
    }
    const bool pass = !comparison.speed->lowerThan(*standard.speed);
    return Verdict{pass, tyre::enoughText(pass),
                   "標準 " + tyre::speedRatingText(*standard.speed) + "、比較 " +
                       tyre::speedRatingText(*comparison.speed)};
}

} // namespace tavrino::model
