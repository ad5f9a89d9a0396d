#pragma once

#include <string_view>

// The main window as a whole.
namespace tavrino::design {

// The window's caption, also the name of the page.
inline constexpr std::string_view windowTitle = "Tavrino";

struct Size {
    int width;
    int height;

    friend bool operator==(const Size&, const Size&) = default;
};

// The window's client size as it opens: the bounding box of the controls shown at the start
// (all but the disclaimer panel). The window keeps fitting its visible controls after that.
Size startSize();

} // namespace tavrino::design
