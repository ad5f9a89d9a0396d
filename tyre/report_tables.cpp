#include "tyre/report_tables.h"

#include "tyre/number_text.h"
#include "tyre/verdict_text.h"

namespace tavrino::tyre {

namespace {

using Align = ReportTable::Align;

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

// "91（615 kg）", "80/78（450/425 kg）", "91（615 kg） XL", "80/78（450/425 kg） 6PR 相当".
std::string loadText(const Size& size) {
    if (!size.load_index) {
        return "－";
    }
    const bool dual = size.dual_load_index.has_value();
    return std::to_string(*size.load_index) +
           (dual ? "/" + std::to_string(*size.dual_load_index) : "") + "（" +
           shortestText(*size.load_kg) + (dual ? "/" + shortestText(*size.dual_load_kg) : "") +
           " kg）" + (size.extra_load ? " XL" : "") +
           (size.service_from_ply_rating ? " " + std::to_string(*size.ply_rating) + "PR 相当" : "");
}

std::string speedText(const Size& size) {
    return size.speed ? speedRatingText(*size.speed) : "－";
}

ReportTable speedometerTable(const Report& report) {
    ReportTable table{"スピードメーター（メーターが標準タイヤで正確なとき）",
                      {Align::Right, Align::Right},
                      {"メーター (km/h)", "実速度 (km/h)"},
                      {}};
    for (const SpeedometerRow& row : report.speedometer) {
        table.rows.push_back({shortestText(row.meter_kmh), fixedText(row.actual_kmh, 2)});
    }
    return table;
}

ReportTable inspectionTable(const Report& report) {
    const JapanInspection& japan = report.inspection_japan;
    const auto window = [](const std::string& made, const SpeedWindow& speeds) {
        return TableRow{made, fixedText(speeds.low_kmh, 2) + "〜" + fixedText(speeds.high_kmh, 2),
                        passText(speeds.pass), fixedText(speeds.margin_kmh, 2)};
    };
    return {"車検の速度計検査（メーター " + shortestText(japan.meter_kmh) + " km/h、実速度 " +
                fixedText(japan.actual_kmh, 2) + " km/h）",
            {Align::Left, Align::Right, Align::Left, Align::Right},
            {"製作時期", "実速度の範囲 (km/h)", "判定", "余裕 (km/h)"},
            {window(madeFromText(), japan.since_2007), window(madeUntilText(), japan.before_2007)}};
}

ReportTable r39Table(const Report& report) {
    ReportTable table{"UNECE R39（" + r39RuleText() + "）",
                      {Align::Right, Align::Right, Align::Left},
                      {"実速度 (km/h)", "メーターの表示 (km/h)", "判定"},
                      {}};
    for (const R39Check& check : report.unece_r39) {
        table.rows.push_back(
            {shortestText(check.actual_kmh), fixedText(check.shown_kmh, 2), passText(check.pass)});
    }
    return table;
}

ReportTable loadTable(const LoadPressure& loads) {
    const auto row = [&](const char* which, LoadTable table, std::optional<double> kg,
                         std::optional<int> needs) {
        return TableRow{which, std::string(loadTableName(table)), kg ? shortestText(*kg) : "表の外",
                        needs ? std::to_string(*needs) : "－"};
    };
    return {"空気圧 " + std::to_string(loads.pressure_kpa) + " kPa での負荷能力",
            {Align::Left, Align::Left, Align::Right, Align::Right},
            {"", "空気圧表", "負荷能力 (kg)", "同じ荷重に要る空気圧 (kPa)"},
            {row("標準タイヤ", loads.standard_table, loads.standard_kg, loads.pressure_kpa),
             row("比較タイヤ", loads.comparison_table, loads.comparison_kg,
                 loads.comparison_needs_kpa)}};
}

// The sidewall's markings beyond the size, in words: "M+S・チューブレス・ランフラット（RFT）".
std::string markingsText(const Size& size) {
    std::vector<std::string> words;
    if (size.mud_snow) {
        words.push_back("M+S");
    }
    if (size.studless) {
        words.push_back("スタッドレス");
    }
    if (size.tube) {
        words.push_back(*size.tube == TubeMarking::Tubeless ? "チューブレス" : "チューブタイプ");
    }
    if (size.run_flat || size.run_flat_construction) {
        words.push_back(size.run_flat && *size.run_flat != "ランフラット"
                            ? "ランフラット（" + *size.run_flat + "）"
                            : "ランフラット");
    }
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : "・") + word;
    }
    return text;
}

std::string orNone(const std::string& text) {
    return text.empty() ? "なし" : text;
}

} // namespace

ReportTables reportTables(const Report& report) {
    const TyreFacts& a = report.standard;
    const TyreFacts& b = report.comparison;
    ReportTables tables;
    tables.tyres = {
        "タイヤ",
        {Align::Left, Align::Right, Align::Right, Align::Right},
        {"", "標準タイヤ", "比較タイヤ", "差"},
        {{"サイズ", a.size.normalised(), b.size.normalised(), ""},
         {"サイドウォール高さ (mm)", shortestText(a.geometry.sidewall_mm),
          shortestText(b.geometry.sidewall_mm),
          signedShortest((sidewallHundredths(b.size) - sidewallHundredths(a.size)) / 100)}}};
    if (!markingsText(a.size).empty() || !markingsText(b.size).empty()) {
        tables.tyres.rows.insert(
            tables.tyres.rows.begin() + 1,
            {"表示", orNone(markingsText(a.size)), orNone(markingsText(b.size)), ""});
    }
    tables.diameter_row = tables.tyres.rows.size();
    tables.tyres.rows.push_back({"タイヤ外径 (mm)", shortestText(a.geometry.diameter_mm),
                                 shortestText(b.geometry.diameter_mm),
                                 signedShortest(report.difference_mm)});
    tables.tyres.rows.push_back(
        {"外周 (mm)", fixedText(a.geometry.circumference_mm, 1),
         fixedText(b.geometry.circumference_mm, 1),
         signedText(b.geometry.circumference_mm - a.geometry.circumference_mm, 1)});
    tables.tyres.rows.push_back(
        {"1 km あたりの回転数", fixedText(a.geometry.revolutions_per_km, 1),
         fixedText(b.geometry.revolutions_per_km, 1),
         signedText(b.geometry.revolutions_per_km - a.geometry.revolutions_per_km, 1)});
    tables.difference_percent = signedText(report.difference_percent, 2);
    tables.ratings = {{"ロードインデックス", loadText(a.size), loadText(b.size), ""},
                      {"速度記号", speedText(a.size), speedText(b.size), ""}};
    tables.sections = {speedometerTable(report), inspectionTable(report), r39Table(report)};
    if (report.load_pressure) {
        tables.sections.push_back(loadTable(*report.load_pressure));
    }
    return tables;
}

std::string withPercent(const std::string& difference, const std::string& percent) {
    return difference + "（" + percent + "%）";
}

ReportTable alternativesTable(const std::vector<Alternative>& found) {
    ReportTable table{
        "",
        {Align::Left, Align::Right, Align::Right, Align::Right, Align::Right, Align::Left},
        {"サイズ", "外径 (mm)", "差 (mm)", "差 (%)", "40 km/h での実速度", "車検"},
        {}};
    const bool needs = !found.empty() && found.front().needs_standard_load_index;
    if (needs) {
        table.aligns.push_back(Align::Right);
        table.head.push_back("要る LI 標準/XL");
    }
    const auto index = [](std::optional<int> index) {
        return index ? std::to_string(*index) : std::string("－");
    };
    for (const Alternative& a : found) {
        table.rows.push_back({a.size.normalised(), shortestText(a.diameter_mm),
                              signedShortest(a.difference_mm), signedText(a.difference_percent, 2),
                              fixedText(a.actual_kmh_at_40, 2), passText(a.inspection_pass)});
        if (needs) {
            table.rows.back().push_back(index(a.needs_standard_load_index) + "/" +
                                        index(a.needs_extra_load_index));
        }
    }
    return table;
}

} // namespace tavrino::tyre
