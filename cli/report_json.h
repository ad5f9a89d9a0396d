#pragma once

#include "tyre/alternatives.h"
#include "tyre/report.h"
#include "tyre/wheel_change.h"

#include <optional>
#include <string>

namespace tavrino::cli {

// The report as one JSON object: keys in English, numbers as JSON numbers, mm and km/h; the
// change of wheels as its "wheels" object when there is one.
std::string reportJson(const tyre::Report& report,
                       const std::optional<tyre::WheelChange>& wheels = std::nullopt);

// The standard tyre and the finder's list as one JSON object.
std::string alternativesJson(const tyre::Size& standard,
                             const std::vector<tyre::Alternative>& found);

} // namespace tavrino::cli
