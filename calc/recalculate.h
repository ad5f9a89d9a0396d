#pragma once

#include "calc/field_set.h"

namespace tavrino::calc {

// One recalculation pass: empties the five outputs, writes each outer diameter whose width is
// given, then runs UpdateComparison. The first error ends the pass; what was written stays.
void Recalculate(FieldSet& fields);

// The second half of the pass: diameter ratio, meter correction, fuel economy and the size
// message. Does nothing unless both diameters are shown.
void UpdateComparison(FieldSet& fields);

} // namespace tavrino::calc
