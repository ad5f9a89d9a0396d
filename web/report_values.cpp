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

} // namespace tavrino::web
