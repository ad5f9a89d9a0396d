#include "design/colours.h"

namespace tavrino::design {

Rgb defaultColour(SystemColour colour) {
    switch (colour) {
    case SystemColour::BtnFace:
    case SystemColour::Menu:
        return {0xF0, 0xF0, 0xF0};
    case SystemColour::Window:
        return {0xFF, 0xFF, 0xFF};
    case SystemColour::WindowText:
        return {0x00, 0x00, 0x00};
    case SystemColour::ScrollBar:
        break;
    }
    return *fixedColour(colour);
}

std::optional<Rgb> fixedColour(SystemColour colour) {
    // Desktops have no scroll-bar track colour of their own; this grey keeps the read-only
    // outputs apart from the white inputs.
    if (colour == SystemColour::ScrollBar)
        return Rgb{0xC8, 0xC8, 0xC8};
    return std::nullopt;
}

std::optional<Rgb> messageColour(calc::Colour colour) {
    switch (colour) {
    case calc::Colour::clWindowText:
        break;
    case calc::Colour::clBlue:
        return Rgb{0x00, 0x00, 0xFF};
    case calc::Colour::clRed:
        return Rgb{0xFF, 0x00, 0x00};
    case calc::Colour::clBlack:
        return Rgb{0x00, 0x00, 0x00};
    }
    return std::nullopt;
}

} // namespace tavrino::design
