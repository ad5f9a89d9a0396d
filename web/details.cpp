#include "web/details.h"

#include "numtext/integer_text.h"
#include "tyre/report.h"
#include "tyre/report_tables.h"
#include "web/report_values.h"

#include <string>

namespace tavrino::web {

using calc::Field;
using emscripten::val;

namespace {

// The size as the window's pass read it: the width edit's text as the integer it is there
// ("$C3" is 195, "１９５" no number), and the lists' items.
tyre::Size windowSize(const calc::FieldSet& fields, Field width, Field aspect, Field wheel) {
    tyre::Size size;
    size.width_mm = numtext::readInteger(fields.text(width));
    size.aspect_percent = numtext::readInteger(fields.selectedItem(aspect));
    size.wheel_inch = numtext::readInteger(fields.selectedItem(wheel));
    return size;
}

} // namespace

val details(const calc::FieldSet& fields) {
    val result = val::object();
    if (fields.text(Field::standardWidth).empty() || fields.text(Field::comparisonWidth).empty()) {
        result.set("message",
                   std::string("両方のタイヤ幅を入力すると、ここに詳しい比較が出ます。"));
        return result;
    }
    const tyre::Report report =
        tyre::compare(windowSize(fields, Field::standardWidth, Field::standardAspectRatio,
                                 Field::standardWheelSize),
                      windowSize(fields, Field::comparisonWidth, Field::comparisonAspectRatio,
                                 Field::comparisonWheelSize));
    // The page's sizes carry no load index or speed symbol, so the tyres go without ratings.
    return reportValue(report, tyre::reportTables(report));
}

} // namespace tavrino::web
