#pragma once

#include "model/result.h"
#include "tyre/report.h"

#include <optional>
#include <string>

namespace tavrino::model {

// Japan's speedometer test at 40 km/h for vehicles made from 2007, with its figures.
Verdict inspectionVerdict(const tyre::JapanInspection& japan);

// Whether the comparison tyre carries the standard tyre's load; nothing unless both carry a
// load index. With the loads at the vehicle's placard pressure it says so at that pressure and
// the pressure the comparison tyre needs. Without them, when the two tyres are read from
// different tables (XL and standard load), whose loads part with the pressure, it asks for
// the placard pressure (`pass` false, `asks` true) instead of comparing the load indices, or,
// when a pressure was given that the tables cannot use, says why (`unused`).
std::optional<Verdict> loadVerdict(const tyre::Size& standard, const tyre::Size& comparison,
                                   const std::optional<tyre::LoadPressure>& loads,
                                   tyre::LoadTable standardLoad,
                                   const std::optional<std::string>& unused);

// Whether its speed symbol reaches the standard tyre's; nothing unless both carry one.
std::optional<Verdict> speedVerdict(const tyre::Size& standard, const tyre::Size& comparison);

} // namespace tavrino::model
