#include "tyre/report.h"

#include "tyre/number_text.h"
#include "tyre/unece_r39.h"

namespace tavrino::tyre {

std::string speedRatingText(const SpeedRating& rating) {
    return rating.symbol + "（" + std::to_string(rating.kmh) + " km/h" +
           (rating.above ? " 超" : "") + "）";
}

namespace {

std::string loadText(double kg) {
    return shortestText(kg) + " kg";
}

std::string indexText(int index, double kg) {
    return std::to_string(index) + "（" + loadText(kg) + "）";
}

void warnInspection(const JapanInspection& inspection, const SpeedWindow& window,
                    const std::string& vehicles, std::vector<std::string>& warnings) {
    if (!window.pass) {
        warnings.push_back("メーター " + shortestText(inspection.meter_kmh) + " km/h で実速度 " +
                           fixedText(inspection.actual_kmh, 2) + " km/h：" + vehicles +
                           "は車検の速度計検査の範囲（" + fixedText(window.low_kmh, 2) + "〜" +
                           fixedText(window.high_kmh, 2) + " km/h）を外れます");
    }
}

void warnR39(const std::vector<R39Check>& checks, std::vector<std::string>& warnings) {
    std::string failed;
    for (const R39Check& check : checks) {
        if (!check.pass) {
            failed += (failed.empty() ? "" : "、") + shortestText(check.actual_kmh);
        }
    }
    if (!failed.empty()) {
        warnings.push_back("実速度 " + failed + " km/h でメーターの表示が UNECE R39 の範囲（" +
                           r39RuleText() + "）を外れます");
    }
}

void warnLoads(const Size& standard, const Size& comparison, std::vector<std::string>& warnings) {
    if (standard.load_kg && comparison.load_kg && *comparison.load_kg < *standard.load_kg) {
        warnings.push_back("比較タイヤのロードインデックス " +
                           indexText(*comparison.load_index, *comparison.load_kg) +
                           "は標準タイヤの " + indexText(*standard.load_index, *standard.load_kg) +
                           "より小さく、負荷能力が足りません");
    }
    if (standard.dual_load_kg && comparison.dual_load_kg &&
        *comparison.dual_load_kg < *standard.dual_load_kg) {
        warnings.push_back("比較タイヤの複輪のロードインデックス " +
                           indexText(*comparison.dual_load_index, *comparison.dual_load_kg) +
                           "は標準タイヤの " +
                           indexText(*standard.dual_load_index, *standard.dual_load_kg) +
                           "より小さく、複輪での負荷能力が足りません");
    }
}

void warnPressure(const Report& report, std::vector<std::string>& warnings) {
    const Size& standard = report.standard.size;
    const Size& comparison = report.comparison.size;
    if (!report.load_pressure) {
        if (standard.load_index && comparison.load_index && loadTableOf(standard) &&
            loadTableOf(comparison) && standard.extra_load != comparison.extra_load) {
            // Said alike by every front end, each of which names its own way to give it.
            warnings.push_back("XL とそうでないタイヤは同じ空気圧で支えられる荷重が違います："
                               "車の指定空気圧を入れると比べられます");
        }
        return;
    }
    const LoadPressure& loads = *report.load_pressure;
    const std::string atPressure = "空気圧 " + std::to_string(loads.pressure_kpa) + " kPa で";
    const std::string needed = "標準タイヤの " + loadText(loads.standard_kg);
    if (!loads.comparison_needs_kpa) {
        warnings.push_back("比較タイヤは表のどの空気圧（" +
                           std::to_string(referenceKpa(loads.comparison_table)) +
                           " kPa まで）でも" + needed + "（" + std::to_string(loads.pressure_kpa) +
                           " kPa での）を支えられません");
    } else if (*loads.comparison_needs_kpa > loads.pressure_kpa) {
        warnings.push_back(atPressure + "比較タイヤの負荷能力は " +
                           (loads.comparison_kg ? loadText(*loads.comparison_kg) : "表の外") +
                           " で、" + needed + " に足りません：" +
                           std::to_string(*loads.comparison_needs_kpa) + " kPa 以上にしてください");
    }
}

// A rating above a speed ("ZR", "(Y)", "(94Y)") says the least the tyre may do: how much more
// only its maker can say.
void warnSpeeds(const Size& standard, const Size& comparison, std::vector<std::string>& warnings) {
    bool comparisonWarned = false;
    if (standard.speed && comparison.speed && comparison.speed->lowerThan(*standard.speed)) {
        const std::string given = speedRatingText(*comparison.speed);
        const std::string needed = speedRatingText(*standard.speed);
        warnings.push_back(comparison.speed->above
                               ? "比較タイヤの速度記号 " + given + "が標準タイヤの " + needed +
                                     "に届くかは、タイヤメーカーに確かめる必要があります"
                               : "比較タイヤの速度記号 " + given + "は標準タイヤの " + needed +
                                     "より低い速度までです");
        comparisonWarned = comparison.speed->above;
    }
    const auto warnAbove = [&](const Size& size, const char* which) {
        if (size.speed && size.speed->above) {
            warnings.push_back(std::string(which) + " " + size.normalised() + " の速度記号 " +
                               speedRatingText(*size.speed) +
                               "：最高速度はタイヤメーカーに確かめる必要があります");
        }
    };
    warnAbove(standard, "標準タイヤ");
    if (!comparisonWarned) {
        warnAbove(comparison, "比較タイヤ");
    }
}

std::vector<std::string> warningsFor(const Report& report) {
    const Size& standard = report.standard.size;
    const Size& comparison = report.comparison.size;
    std::vector<std::string> warnings;
    warnLoads(standard, comparison, warnings);
    warnPressure(report, warnings);
    warnSpeeds(standard, comparison, warnings);
    warnInspection(report.inspection_japan, report.inspection_japan.since_2007,
                   vehiclesMadeText(madeFromText()), warnings);
    warnInspection(report.inspection_japan, report.inspection_japan.before_2007,
                   vehiclesMadeText(madeUntilText()), warnings);
    warnR39(report.unece_r39, warnings);
    return warnings;
}

} // namespace

Report compare(const Size& standard, const Size& comparison, std::optional<int> pressureKpa,
               LoadTable standardLoad) {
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
    if (pressureKpa) {
        report.load_pressure = compareLoads(standard, comparison, *pressureKpa, standardLoad);
    }
    report.warnings = warningsFor(report);
    return report;
}

} // namespace tavrino::tyre
