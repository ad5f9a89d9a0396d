#include "web/details.h"

#include "tyre/number_text.h"
#include "tyre/report.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tavrino::web {

using calc::Field;
using emscripten::val;
using tyre::fixedText;
using tyre::shortestText;

namespace {

using Row = std::vector<std::string>;

val texts(const Row& row) {
    val array = val::array();
    for (const std::string& text : row) {
        array.call<void>("push", text);
    }
    return array;
}

val table(const std::string& caption, const Row& head, std::initializer_list<Row> rows) {
    val result = val::object();
    result.set("caption", caption);
    result.set("head", texts(head));
    val body = val::array();
    for (const Row& row : rows) {
        body.call<void>("push", texts(row));
    }
    result.set("rows", body);
    return result;
}

// A difference with its sign, "+2.1" or "-2.6"; nothing shows as "0".
std::string signedText(double value, const std::string& text) {
    return value > 0 && text.find_first_not_of("0.") != std::string::npos ? "+" + text : text;
}

std::string verdict(bool pass) {
    return pass ? "適合" : "不適合";
}

std::string sizeText(const calc::FieldSet& fields, Field width, Field aspect, Field wheel) {
    return fields.text(width) + "/" + fields.selectedItem(aspect) + "R" +
           fields.selectedItem(wheel);
}

val tyreTable(const tyre::Report& report) {
    const tyre::TyreFacts& a = report.standard;
    const tyre::TyreFacts& b = report.comparison;
    const double sidewallDifference =
        (b.size.width_mm * b.size.aspect_percent - a.size.width_mm * a.size.aspect_percent) / 100.0;
    const double circumferenceDifference =
        b.geometry.circumference_mm - a.geometry.circumference_mm;
    const double revolutionsDifference =
        b.geometry.revolutions_per_km - a.geometry.revolutions_per_km;
    return table(
        "タイヤ", {"", "標準タイヤ", "比較タイヤ", "差"},
        {{"サイズ", a.size.normalised(), b.size.normalised(), ""},
         {"サイドウォール高さ (mm)", shortestText(a.geometry.sidewall_mm),
          shortestText(b.geometry.sidewall_mm),
          signedText(sidewallDifference, shortestText(sidewallDifference))},
         {"タイヤ外径 (mm)", shortestText(a.geometry.diameter_mm),
          shortestText(b.geometry.diameter_mm),
          signedText(report.difference_mm, shortestText(report.difference_mm)) + "（" +
              signedText(report.difference_percent, fixedText(report.difference_percent, 2)) +
              "%）"},
         {"外周 (mm)", fixedText(a.geometry.circumference_mm, 1),
          fixedText(b.geometry.circumference_mm, 1),
          signedText(circumferenceDifference, fixedText(circumferenceDifference, 1))},
         {"1 km あたりの回転数", fixedText(a.geometry.revolutions_per_km, 1),
          fixedText(b.geometry.revolutions_per_km, 1),
          signedText(revolutionsDifference, fixedText(revolutionsDifference, 1))}});
}

val speedometerTable(const tyre::Report& report) {
    val result = table("スピードメーター（メーターが標準タイヤで正確なとき）",
                       {"メーター (km/h)", "実速度 (km/h)"}, {});
    for (const tyre::SpeedometerRow& row : report.speedometer) {
        result["rows"].call<void>(
            "push", texts({shortestText(row.meter_kmh), fixedText(row.actual_kmh, 2)}));
    }
    return result;
}

val inspectionTable(const tyre::Report& report) {
    const tyre::JapanInspection& japan = report.inspection_japan;
    const auto window = [](const char* made, const tyre::SpeedWindow& speeds) {
        return Row{made, fixedText(speeds.low_kmh, 2) + "〜" + fixedText(speeds.high_kmh, 2),
                   verdict(speeds.pass), fixedText(speeds.margin_kmh, 2)};
    };
    return table("車検の速度計検査（メーター " + shortestText(japan.meter_kmh) + " km/h、実速度 " +
                     fixedText(japan.actual_kmh, 2) + " km/h）",
                 {"製作時期", "実速度の範囲 (km/h)", "判定", "余裕 (km/h)"},
                 {window("2007年1月1日以降", japan.since_2007),
                  window("2006年12月31日まで", japan.before_2007)});
}

val r39Table(const tyre::Report& report) {
    val result = table("UNECE R39（メーターの表示は実速度以上、実速度の 10% + 4 km/h 以下）",
                       {"実速度 (km/h)", "メーターの表示 (km/h)", "判定"}, {});
    for (const tyre::R39Check& check : report.unece_r39) {
        result["rows"].call<void>("push",
                                  texts({shortestText(check.actual_kmh),
                                         fixedText(check.shown_kmh, 2), verdict(check.pass)}));
    }
    return result;
}

} // namespace

val details(const calc::FieldSet& fields) {
    val result = val::object();
    if (fields.text(Field::Edit1).empty() || fields.text(Field::Edit2).empty()) {
        result.set("message",
                   std::string("両方のタイヤ幅を入力すると、ここに詳しい比較が出ます。"));
        return result;
    }
    const tyre::Report report = tyre::compare(
        tyre::parseSize(sizeText(fields, Field::Edit1, Field::ComboBox1, Field::ComboBox3)),
        tyre::parseSize(sizeText(fields, Field::Edit2, Field::ComboBox2, Field::ComboBox4)));
    val tables = val::array();
    tables.call<void>("push", tyreTable(report));
    tables.call<void>("push", speedometerTable(report));
    tables.call<void>("push", inspectionTable(report));
    tables.call<void>("push", r39Table(report));
    result.set("tables", tables);
    result.set("notes", texts(report.warnings));
    return result;
}

} // namespace tavrino::web
