#pragma once

#include "model/result.h"
#include "tyre/report_tables.h"

#include <vector>

namespace tavrino::model {

// Several comparison tyres against one standard tyre, side by side as a shop quotes them: a
// column for each comparison, a row for each answer (the diameter and its difference, the
// actual speed at the meter's reading, the inspection, the load at the placard pressure, and
// the rim and the fender where wheels are given). A comparison whose size does not read shows
// "－" in its column.
tyre::ReportTable candidatesTable(const std::vector<Result>& comparisons);

} // namespace tavrino::model
