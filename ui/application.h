#pragma once

namespace tavrino::ui {

// What the program sets up before its window exists: the title derived from the executable's
// name (the caption of every error box and the name the desktop knows the program by), the
// application icon, the widget style, the lists' type-ahead interval and the decimal separator.
void prepareApplication();

// Whether the program is told where to show its window: a platform chosen by "-platform" or
// QT_QPA_PLATFORM (Qt judges that one), or an X11 or Wayland display in the environment.
bool displayNamed(int argc, char* argv[]);

} // namespace tavrino::ui
