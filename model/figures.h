#pragma once

#include "model/input.h"
#include "model/result.h"
#include "tyre/size.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrino::model {

// A tyre's outer diameter as the window writes it: by the window's pass where its lists hold
// the size, else tyre/'s diameter of the size, written so that the pass's rules read it back.
std::string diameterText(const tyre::Size& size);

// The meter readings and the litres as typed.
struct Readings {
    std::string speed;
    std::string distance;
    std::string litres;
    bool above_zero = false; // a reading of zero or less is refused
};

// The figures of two diameters (either may be "") and the readings by the window's rules
// (calc::UpdateComparison), each reading checked on its own: one that the rules cannot read
// is left out of the figures and its error is added to `errors`.
Figures comparisonFigures(const std::string& standardDiameter,
                          const std::string& comparisonDiameter, const Readings& readings,
                          std::vector<InputError>& errors);

} // namespace tavrino::model
