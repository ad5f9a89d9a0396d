#pragma once

#include "calc/field_set.h"

#include <emscripten/val.h>

namespace tavrino::web {

// The page's 詳細 section: the full report of the two sizes as the window's pass read them, as
// captioned tables of texts ({tables: [{caption, head, rows}], notes}), or {message} while a
// width is missing. Throws the pass's error for a width the window cannot read.
emscripten::val details(const calc::FieldSet& fields);

} // namespace tavrino::web
