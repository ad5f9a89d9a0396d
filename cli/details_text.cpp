#include "cli/details_text.h"

#include "cli/text_table.h"
#include "model/finder.h"
#include "tyre/number_text.h"
#include "tyre/report_tables.h"

#include <ostream>

namespace tavrino::cli {

namespace {

// The table's rows in aligned columns; `more` rows continue it in the same columns.
std::string tableText(const tyre::ReportTable& table,
                      const std::vector<tyre::TableRow>& more = {}) {
    TextTable text(table.aligns);
    text.add(table.head);
    for (const tyre::TableRow& row : table.rows) {
        text.add(row);
    }
    for (const tyre::TableRow& row : more) {
        text.add(row);
    }
    return text.text();
}

} // namespace

void printDetails(const tyre::Report& report, std::ostream& out) {
    const tyre::ReportTables tables = tyre::reportTables(report);
    // The tyres follow the calculator's lines uncaptioned, their diameters' difference under them.
    out << '\n'
        << tableText(tables.tyres, tables.ratings) << "外径の差 "
        << tyre::withPercent(tables.tyres.rows[tables.diameter_row].back() + " mm",
                             tables.difference_percent)
        << '\n';
    for (const tyre::ReportTable& table : tables.sections) {
        out << '\n' << table.caption << '\n' << tableText(table);
    }
    out << "\n注意\n";
    if (report.warnings.empty()) {
        out << "なし\n";
    }
    for (const std::string& warning : report.warnings) {
        out << "・" << warning << '\n';
    }
}

void printAlternatives(const model::Found& found, std::ostream& out) {
    out << found.heading;
    if (found.alternatives.empty()) {
        out << model::nothingFound() << '\n';
        return;
    }
    out << tableText(found.table);
}

} // namespace tavrino::cli
