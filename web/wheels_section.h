#pragma once

#include "model/result.h"

#include <emscripten/val.h>

namespace tavrino::web {

// The change of wheels as the calculator page shows it: {tables, warnings, notes, drawing}, the
// tables by name: {wheels, movement, protrusion (when a gap was measured)}.
emscripten::val wheelsValue(const model::Wheels& wheels, const tyre::Size& standard,
                            const tyre::Size& comparison);

// The standard tyre on its wheel alone, for the drawing while the change of wheels cannot be
// made (the comparison's wheel does not read): {title, standard}.
emscripten::val standardDrawingValue(const tyre::Size& standard, const tyre::Wheel& wheel);

} // namespace tavrino::web
