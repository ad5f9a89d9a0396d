#include "cli/details_text.h"

#include "cli/text_table.h"
#include "tyre/number_text.h"

#include <ostream>

namespace tavrino::cli {

using tyre::fixedText;
using tyre::shortestText;
using Align = TextTable::Align;

namespace {

std::string verdict(bool pass) {
    return pass ? "適合" : "不適合";
}

// A difference with its sign, "+2.1" or "-2.6"; nothing shows as "0".
std::string withSign(double value, const std::string& text) {
    return value > 0 && text.find_first_not_of("0.") != std::string::npos ? "+" + text : text;
}

std::string signedText(double value, int decimals) {
    return withSign(value, fixedText(value, decimals));
}

std::string signedShortest(double value) {
    return withSign(value, shortestText(value));
}

std::string loadText(const tyre::Size& size) {
    return size.load_index
               ? std::to_string(*size.load_index) + "（" + std::to_string(*size.load_kg) + " kg）" +
                     (size.extra_load ? " XL" : "")
               : "－";
}

std::string speedText(const tyre::Size& size) {
    return size.speed ? tyre::speedRatingText(*size.speed) : "－";
}

void printTyres(const tyre::Report& report, std::ostream& out) {
    const tyre::TyreFacts& a = report.standard;
    const tyre::TyreFacts& b = report.comparison;
    TextTable table({Align::Left, Align::Right, Align::Right, Align::Right});
    table.add({"", "標準タイヤ", "比較タイヤ", "差"});
    table.add({"サイズ", a.size.normalised(), b.size.normalised(), ""});
    table.add({"サイドウォール高さ (mm)", shortestText(a.geometry.sidewall_mm),
               shortestText(b.geometry.sidewall_mm),
               signedShortest(static_cast<double>(b.size.width_mm * b.size.aspect_percent -
                                                  a.size.width_mm * a.size.aspect_percent) /
                              100)});
    table.add({"タイヤ外径 (mm)", shortestText(a.geometry.diameter_mm),
               shortestText(b.geometry.diameter_mm), signedShortest(report.difference_mm)});
    table.add({"外周 (mm)", fixedText(a.geometry.circumference_mm, 1),
               fixedText(b.geometry.circumference_mm, 1),
               signedText(b.geometry.circumference_mm - a.geometry.circumference_mm, 1)});
    table.add({"1 km あたりの回転数", fixedText(a.geometry.revolutions_per_km, 1),
               fixedText(b.geometry.revolutions_per_km, 1),
               signedText(b.geometry.revolutions_per_km - a.geometry.revolutions_per_km, 1)});
    table.add({"ロードインデックス", loadText(a.size), loadText(b.size), ""});
    table.add({"速度記号", speedText(a.size), speedText(b.size), ""});
    out << table.text() << "外径の差 " << signedShortest(report.difference_mm) << " mm（"
        << signedText(report.difference_percent, 2) << "%）\n";
}

void printSpeedometer(const tyre::Report& report, std::ostream& out) {
    out << "\nスピードメーター（メーターが標準タイヤで正確なとき）\n";
    TextTable table({Align::Right, Align::Right});
    table.add({"メーター (km/h)", "実速度 (km/h)"});
    for (const tyre::SpeedometerRow& row : report.speedometer) {
        table.add({shortestText(row.meter_kmh), fixedText(row.actual_kmh, 2)});
    }
    out << table.text();
}

void printInspections(const tyre::Report& report, std::ostream& out) {
    const tyre::JapanInspection& japan = report.inspection_japan;
    out << "\n車検の速度計検査（メーター " << shortestText(japan.meter_kmh) << " km/h、実速度 "
        << fixedText(japan.actual_kmh, 2) << " km/h）\n";
    TextTable windows({Align::Left, Align::Right, Align::Left, Align::Right});
    windows.add({"製作時期", "実速度の範囲 (km/h)", "判定", "余裕 (km/h)"});
    const auto add = [&](const char* made, const tyre::SpeedWindow& window) {
        windows.add({made, fixedText(window.low_kmh, 2) + "〜" + fixedText(window.high_kmh, 2),
                     verdict(window.pass), fixedText(window.margin_kmh, 2)});
    };
    add("2007年1月1日以降", japan.since_2007);
    add("2006年12月31日まで", japan.before_2007);
    out << windows.text();

    out << "\nUNECE R39（メーターの表示は実速度以上、実速度の 10% + 4 km/h 以下）\n";
    TextTable r39({Align::Right, Align::Right, Align::Left});
    r39.add({"実速度 (km/h)", "メーターの表示 (km/h)", "判定"});
    for (const tyre::R39Check& check : report.unece_r39) {
        r39.add(
            {shortestText(check.actual_kmh), fixedText(check.shown_kmh, 2), verdict(check.pass)});
    }
    out << r39.text();
}

} // namespace

void printDetails(const tyre::Report& report, std::ostream& out) {
    out << '\n';
    printTyres(report, out);
    printSpeedometer(report, out);
    printInspections(report, out);
    out << "\n注意\n";
    if (report.warnings.empty()) {
        out << "なし\n";
    }
    for (const std::string& warning : report.warnings) {
        out << "・" << warning << '\n';
    }
}

void printAlternatives(const tyre::Size& standard, const tyre::FinderOptions& options,
                       const std::vector<tyre::Alternative>& found, std::ostream& out) {
    out << "標準タイヤ " << standard.normalised() << "  タイヤ外径 "
        << shortestText(tyre::geometryOf(standard).diameter_mm) << " mm\n"
        << "外径の差が ±" << shortestText(options.within_percent)
        << "% 以内で、車検の速度計検査（2007年1月1日以降に製作された車）に適合するサイズ\n"
           "（幅 "
        << tyre::gridNarrowest << "〜" << tyre::gridWidest << " mm・偏平率 "
        << tyre::gridLowestAspect << "〜" << tyre::gridHighestAspect << "%・"
        << tyre::gridSmallestWheel << "〜" << tyre::gridLargestWheel
        << " インチの格子から探すので、販売されていないサイズも含みます）\n";
    if (found.empty()) {
        out << "条件に合うサイズはありません\n";
        return;
    }
    TextTable table(
        {Align::Left, Align::Right, Align::Right, Align::Right, Align::Right, Align::Left});
    table.add({"サイズ", "外径 (mm)", "差 (mm)", "差 (%)", "40 km/h での実速度", "車検"});
    for (const tyre::Alternative& a : found) {
        table.add({a.size.normalised(), shortestText(a.diameter_mm),
                   signedShortest(a.difference_mm), signedText(a.difference_percent, 2),
                   fixedText(a.actual_kmh_at_40, 2), verdict(a.inspection_pass)});
    }
    out << table.text();
}

} // namespace tavrino::cli
