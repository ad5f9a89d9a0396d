#pragma once

class QWidget;

namespace tavrino::ui {

// Creates every control of the designed layout on the window, with its position, caption,
// font, colours, flags, list items and start selection, accessible name and description, and
// chains the tab stops in their designed order. Panel1 is created hidden.
void buildControls(QWidget& window);

} // namespace tavrino::ui
