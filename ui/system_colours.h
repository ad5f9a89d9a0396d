#pragma once

#include "calc/field_set.h"
#include "design/colours.h"

#include <QColor>

// The design's desktop colours, taken from the palette of the running desktop.
namespace tavrino::ui {

QColor systemColour(design::SystemColour colour);

// The font colour of the size message.
QColor messageColour(calc::Colour colour);

} // namespace tavrino::ui
