#include "tyre/report.h"

#include "tyre/number_text.h"

namespace tavrino::tyre {

std::string speedRatingText(const SpeedRating& rating) {
    return rating.symbol + "（" + std::to_string(rating.kmh) + " km/h" +
           (rating.above ? " 超" : "") + "）";
}

namespace {

std::string loadText(const Size& size) {
    return std::to_string(*size.load_index) + "（" + shortestText(*size.load_kg) + " kg）";
}

void warnInspection(const JapanInspection& inspection, const SpeedWindow& window,
                    const char* vehicles, std::vector<std::string>& warnings) {
    if (!window.pass) {
        warnings.push_back("メーター " + shortestText(inspection.meter_kmh) + " km/h で実速度 " +
                           fixedText(inspection.actual_kmh, 2) + " km/h：" + vehicles +
                           "は車検の速度計検査の範囲（" + fixedText(window.low_kmh, 2) + "〜" +
                           fixedText(window.high_kmh, 2) + " km/h）を外れます");
    }
}

std::vector<std::string> warningsFor(const Report& report) {
    const Size& standard = report.standard.size;
    const Size& comparison = report.comparison.size;
    std::vector<std::string> warnings;
    if (standard.load_kg && comparison.load_kg && *comparison.load_kg < *standard.load_kg) {
        warnings.push_back("比較タイヤのロードインデックス " + loadText(comparison) +
                           "は標準タイヤの " + loadText(standard) +
                           "より小さく、負荷能力が足りません");
    }
    if (standard.speed && comparison.speed && comparison.speed->lowerThan(*standard.speed)) {
        warnings.push_back("比較タイヤの速度記号 " + speedRatingText(*comparison.speed) +
                           "は標準タイヤの " + speedRatingText(*standard.speed) +
                           "より低い速度までです");
    }
    warnInspection(report.inspection_japan, report.inspection_japan.since_2007,
                   "2007年1月1日以降に製作された車", warnings);
    warnInspection(report.inspection_japan, report.inspection_japan.before_2007,
                   "2006年12月31日までに製作された車", warnings);
    return warnings;
}

} // namespace

Report compare(const Size& standard, const Size& comparison) {
    Report report;
    report.standard = {standard, geometryOf(standard)};
    report.comparison = {comparison, geometryOf(comparison)};
    const double standardDiameter = diameterFiftieths(standard);
    const double difference = diameterFiftieths(comparison) - standardDiameter;
    report.difference_mm = difference / 50;
    report.difference_percent = difference * 100 / standardDiameter;
    for (const double meter : speedometerReadings) {
        report.speedometer.push_back({meter, actualOnComparison(meter, standard, comparison)});
    }
    report.inspection_japan = inspectJapan(standard, comparison);
    report.unece_r39 = checkR39(standard, comparison);
    report.warnings = warningsFor(report);
    return report;
}

} // namespace tavrino::tyre
