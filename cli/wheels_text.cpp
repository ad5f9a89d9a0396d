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

std::optional<tyre::WheelChange> readWheels(const WheelArguments& arguments,
                                            const tyre::Size& standard,
                                            const tyre::Size& comparison, std::string& argument) {
    if (!arguments.wheel) {
        return std::nullopt;
    }
    argument = "--wheel";
    const tyre::Wheel standardWheel = tyre::parseWheel(*arguments.wheel);
    tyre::requireFits(standard, standardWheel, "標準タイヤ");
    tyre::Wheel comparisonWheel;
    if (arguments.new_wheel) {
        argument = "--new-wheel";
        comparisonWheel = tyre::parseWheel(*arguments.new_wheel);
        tyre::requireFits(comparison, comparisonWheel, "比較タイヤ");
    } else {
        comparisonWheel = tyre::sameWheel(standard, standardWheel, comparison);
    }
    std::optional<double> clearance;
    if (arguments.clearance) {
        argument = "--clearance";
        clearance = tyre::parseClearance(*arguments.clearance);
    }
    return tyre::compareWheels(standard, standardWheel, comparison, comparisonWheel, clearance);
}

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
