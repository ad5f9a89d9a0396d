#include "web/details.h"

#include "tyre/report.h"
#include "tyre/report_tables.h"
#include "web/report_values.h"

#include <string>

namespace tavrino::web {

using calc::Field;
using emscripten::val;

namespace {

std::string sizeText(const calc::FieldSet& fields, Field width, Field aspect, Field wheel) {
    return fields.text(width) + "/" + fields.selectedItem(aspect) + "R" +
           fields.selectedItem(wheel);
}

} // namespace

val details(const calc::FieldSet& fields) {
    val result = val::object();
    if (fields.text(Field::standardWidth).empty() || fields.text(Field::comparisonWidth).empty()) {
        result.set("message",
                   std::string("両方のタイヤ幅を入力すると、ここに詳しい比較が出ます。"));
        return result;
    }
    const tyre::Report report = tyre::compare(
        tyre::parseSize(sizeText(fields, Field::standardWidth, Field::standardAspectRatio,
                                 Field::standardWheelSize)),
        tyre::parseSize(sizeText(fields, Field::comparisonWidth, Field::comparisonAspectRatio,
                                 Field::comparisonWheelSize)));
    tyre::ReportTables tables = tyre::reportTables(report);
    // The page's sizes carry no load index or speed symbol, so the tyres go without their
    // ratings; the diameters' difference in percent stands beside the one in mm.
    tables.tyres.rows[tables.diameter_row].back() += "（" + tables.difference_percent + "%）";
    val shown = val::array();
    shown.call<void>("push", tableValue(tables.tyres));
    for (const tyre::ReportTable& each : tables.sections) {
        shown.call<void>("push", tableValue(each));
    }
    result.set("tables", shown);
    result.set("notes", textsValue(report.warnings));
    return result;
}

} // namespace tavrino::web
