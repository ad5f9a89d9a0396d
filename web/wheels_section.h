#pragma once

#include "tyre/size.h"

#include <emscripten/val.h>
#include <optional>

namespace tavrino::web {

// The calculator's wheels from its fields "wheel", "newwheel" (the standard wheel when empty)
// and "clearance": sets `wheels` of the result to {tables, notes, drawing} once both tyres and
// the standard wheel read, and the message of a field that cannot be read in `errors` under its
// name. A wheel is read even while a tyre is missing, so its mistakes show as it is typed.
void addWheels(const emscripten::val& input, const std::optional<tyre::Size>& standard,
               const std::optional<tyre::Size>& comparison, emscripten::val& result,
               emscripten::val& errors);

} // namespace tavrino::web
