#include "cli/wheels_text.h"

#include "cli/text_table.h"
#include "tyre/wheel_tables.h"

#include <algorithm>
#include <ostream>

namespace tavrino::cli {

namespace {

void printTable(const tyre::ReportTable& table, std::ostream& out) {
    TextTable text(table.aligns);
    if (table.head.end() != std::find_if(table.head.begin(), table.head.end(),
                                         [](const std::string& cell) { return !cell.empty(); })) {
        text.add(table.head);
    }
    for (const tyre::TableRow& row : table.rows) {
        text.add(row);
    }
    out << '\n' << table.caption << '\n' << text.text();
}

} // namespace

void printWheels(const tyre::WheelChange& change, std::ostream& out) {
    const tyre::WheelTables tables = tyre::wheelTables(change);
    printTable(tables.wheels, out);
    printTable(tables.movement, out);
    if (tables.protrusion) {
        printTable(*tables.protrusion, out);
    }
    out << "\nホイールの注意\n";
    if (change.warnings.empty()) {
        out << "なし\n";
    }
    for (const std::string& warning : change.warnings) {
        out << "・" << warning << '\n';
    }
    for (const std::string& note : tables.notes) {
        out << "※ " << note << '\n';
    }
}

} // namespace tavrino::cli
