#pragma once

#include "model/finder.h"
#include "tyre/alternatives.h"
#include "tyre/report.h"

#include <iosfwd>

namespace tavrino::cli {

// The full report under Japanese captions, in aligned columns.
void printDetails(const tyre::Report& report, std::ostream& out);

// The finder's list under Japanese captions, in aligned columns.
void printAlternatives(const model::Found& found, std::ostream& out);

} // namespace tavrino::cli
