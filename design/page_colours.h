#pragma once

#include "design/colours.h"

#include <array>
#include <string_view>

// The calculator page's colours (the window's page keeps the window's). The page's stylesheet
// names each by its custom property; its manifest and home-screen icons take their colours from
// the same rows.
namespace tavrino::design {

struct PageColour {
    std::string_view name; // the stylesheet's custom property without its "--"
    Rgb light;             // in the system's light scheme
    Rgb dark;              // in its dark scheme
};

extern const std::array<PageColour, 14> pageColours;

} // namespace tavrino::design
