#include "web/report_values.h"

namespace tavrino::web {

using emscripten::val;

val textsValue(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts) {
        array.call<void>("push", text);
    }
    return array;
}

val tableValue(const tyre::ReportTable& table) {
    val result = val::object();
    result.set("caption", table.caption);
    result.set("head", textsValue(table.head));
    val body = val::array();
    for (const tyre::TableRow& row : table.rows) {
        body.call<void>("push", textsValue(row));
    }
    result.set("rows", body);
    return result;
}

val reportValue(const tyre::Report& report, tyre::ReportTables tables) {
    tyre::TableRow& diameter = tables.tyres.rows[tables.diameter_row];
    diameter.back() = tyre::withPercent(diameter.back(), tables.difference_percent);
    for (const tyre::TableRow& row : tables.ratings) {
        if (row[1] != "－" || row[2] != "－") {
            tables.tyres.rows.push_back(row);
        }
    }
    val shown = val::array();
    shown.call<void>("push", tableValue(tables.tyres));
    for (const tyre::ReportTable& each : tables.sections) {
        shown.call<void>("push", tableValue(each));
    }
    val result = val::object();
    result.set("tables", shown);
    result.set("notes", textsValue(report.warnings));
    return result;
}

} // namespace tavrino::web
