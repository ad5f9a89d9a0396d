#pragma once

#include "model/result.h"

#include <emscripten/val.h>

namespace tavrino::web {

// The change of wheels as the calculator page shows it: {tables, warnings, notes, drawing}, the
// tables by name: {wheels, movement, protrusion (when a gap was measured)}.
emscripten::val wheelsValue(const model::Wheels& wheels, const tyre::Size& standard,
                            const tyre::Size& comparison);

} // namespace tavrino::web
