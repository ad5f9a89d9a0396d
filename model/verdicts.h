#pragma once

#include "model/result.h"
#include "tyre/report.h"

#include <optional>

namespace tavrino::model {

// Japan's speedometer test at 40 km/h for vehicles made from 2007, with its figures.
Verdict inspectionVerdict(const tyre::JapanInspection& japan);

// Whether the comparison tyre carries the standard tyre's load; nothing unless both carry a
// load index.
std::optional<Verdict> loadVerdict(const tyre::Size& standard, const tyre::Size& comparison);

// Whether its speed symbol reaches the standard tyre's; nothing unless both carry one.
std::optional<Verdict> speedVerdict(const tyre::Size& standard, const tyre::Size& comparison);

} // namespace tavrino::model
