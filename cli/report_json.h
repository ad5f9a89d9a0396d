#pragma once

#include "tyre/alternatives.h"
#include "tyre/report.h"

#include <string>

namespace tavrino::cli {

// The report as one JSON object: keys in English, numbers as JSON numbers, mm and km/h.
std::string reportJson(const tyre::Report& report);

// The standard tyre and the finder's list as one JSON object.
std::string alternativesJson(const tyre::Size& standard,
                             const std::vector<tyre::Alternative>& found);

} // namespace tavrino::cli
