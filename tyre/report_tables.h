#pragma once

#include "tyre/alternatives.h"
#include "tyre/report.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tavrino::tyre {

using TableRow = std::vector<std::string>;

// A table of a report under Japanese captions, as texts: the command-line tool lines its
// columns up, the web page shows it as an HTML table.
struct ReportTable {
    enum class Align { Left, Right };

    std::string caption;
    std::vector<Align> aligns; // one a column: how a terminal lines the column up
    TableRow head;
    std::vector<TableRow> rows;
};

// The full report of two sizes as tables, in the order they are shown.
struct ReportTables {
    // The two tyres side by side with the difference of each measure.
    ReportTable tyres;
    // The row of the outer diameters in `tyres`, and their difference in percent ("-0.41").
    std::size_t diameter_row = 0;
    std::string difference_percent;
    // The load index and speed symbol of each tyre, in the columns of `tyres`.
    std::vector<TableRow> ratings;
    // The captioned tables after the tyres, in the order every front end shows them: the
    // speedometer, the Japanese inspection's windows, UNECE R39, and the loads at the placard
    // pressure when one was given.
    std::vector<ReportTable> sections;
};

ReportTables reportTables(const Report& report);

// A difference with its share of the standard's diameter: "-2.6 mm（-0.41%）".
std::string withPercent(const std::string& difference, const std::string& percent);

// The finder's list, nearest first.
ReportTable alternativesTable(const std::vector<Alternative>& found);

} // namespace tavrino::tyre
