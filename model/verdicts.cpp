#include "model/verdicts.h"

#include "tyre/number_text.h"
#include "tyre/verdict_text.h"

namespace tavrino::model {

namespace {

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

std::optional<Verdict> loadVerdict(const tyre::Size& standard, const tyre::Size& comparison) {
    if (!standard.load_kg || !comparison.load_kg) {
        return std::nullopt;
    }
    const bool pass = *comparison.load_kg >= *standard.load_kg;
    return Verdict{pass, tyre::enoughText(pass),
                   "標準 " + loadText(standard) + "、比較 " + loadText(comparison)};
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
