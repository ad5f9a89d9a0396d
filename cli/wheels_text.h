#pragma once

#include "tyre/size.h"
#include "tyre/wheel_change.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace tavrino::cli {

// The wheel options as typed.
struct WheelArguments {
    std::optional<std::string> wheel;     // --wheel: the standard tyre's wheel
    std::optional<std::string> new_wheel; // --new-wheel: the comparison's; else the same wheel
    std::optional<std::string> clearance; // --clearance: today's gap to the fender line, mm
    std::optional<std::string> vehicle;   // --vehicle: passenger or goods, for the protrusion
};

// The change under captions, its warnings and the conditions of the figures.
void printWheels(const tyre::WheelChange& change, std::ostream& out);

} // namespace tavrino::cli
