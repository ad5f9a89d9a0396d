#pragma once

#include "calc/field_set.h"

#include <cstdint>
#include <optional>

// The window's colours. The desktop colours come from the running desktop's palette in the
// window; the page paints them as a desktop with its default palette does.
namespace tavrino::design {

// The desktop colours the design names.
enum class SystemColour { BtnFace, Window, WindowText, Menu, ScrollBar };

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour as a desktop with the default palette paints it.
Rgb defaultColour(SystemColour colour);

// The colour itself where no desktop palette has it; nothing where the palette has a role for it.
std::optional<Rgb> fixedColour(SystemColour colour);

// The font colour of the size message; nothing for the window text colour.
std::optional<Rgb> messageColour(calc::Colour colour);

} // namespace tavrino::design
