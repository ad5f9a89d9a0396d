#pragma once

#include "tyre/report_tables.h"

#include <emscripten/val.h>
#include <string>
#include <vector>

namespace tavrino::web {

// A row of texts as a JavaScript array.
emscripten::val textsValue(const std::vector<std::string>& texts);

// A report table as the pages show it: {caption, head, rows}.
emscripten::val tableValue(const tyre::ReportTable& table);

} // namespace tavrino::web
