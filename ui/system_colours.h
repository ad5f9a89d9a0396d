#pragma once

#include "calc/field_set.h"
#include "design/colours.h"

#include <QColor>

// The design's desktop colours, taken from the palette of the running desktop.
namespace tavrino::ui {

QColor systemColour(design::SystemColour colour);

// A text's colour and the background it stands on, both from the desktop's palette or both
// fixed: a fixed colour beside one of a dark palette would leave the text unreadable. A fixed
// desktop colour is the one a desktop with the default palette paints.
struct TextColours {
    QColor text;
    QColor background;
};

// An edit's window text on its designed background.
TextColours editColours(design::SystemColour background);

// The size message's font colour on the menu colour behind it.
TextColours messageColours(calc::Colour colour);

} // namespace tavrino::ui
