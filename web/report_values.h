#pragma once

#include "tyre/report.h"
#include "tyre/report_tables.h"

#include <emscripten/val.h>
#include <string>
#include <vector>

namespace tavrino::web {

// A row of texts as a JavaScript array.
emscripten::val textsValue(const std::vector<std::string>& texts);

// A report table as the pages show it: {caption, head, rows}.
emscripten::val tableValue(const tyre::ReportTable& table);

// The report as both pages show it, {tables, notes}: the tyres with their diameters' difference
// in percent and the ratings either tyre carries, then the captioned sections, then the warnings.
emscripten::val reportValue(const tyre::Report& report, tyre::ReportTables tables);

} // namespace tavrino::web
