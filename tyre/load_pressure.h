#pragma once

#include "tyre/size.h"

#include <optional>
#include <string_view>

namespace tavrino::tyre {

// The load–inflation tables of passenger-car tyres: what a tyre of a load index carries at a
// cold inflation pressure, in columns of 10 kPa.
enum class LoadTable {
    JatmaStandardLoad, // JATMA, standard load: 180 to 240 kPa, the index's load at 240 kPa
    EtrtoStandardLoad, // ETRTO, standard load: 180 to 250 kPa, the index's load at 250 kPa
    EtrtoExtraLoad,    // ETRTO, extra load (XL, reinforced): 150 to 290 kPa, the load at 290 kPa
};

inline constexpr int loadTableStepKpa = 10;

// The table a tyre without XL is read from unless another is chosen: the one the tyres sold
// in Japan are made to.
inline constexpr LoadTable defaultStandardLoadTable = LoadTable::JatmaStandardLoad;

// "jatma" or "etrto": the standard-load table to read tyres without XL from. Throws InputError.
LoadTable parseStandardLoadTable(std::string_view text);

// The table a tyre's load is read from: `standardLoad` for a tyre without XL, ETRTO's extra-load
// table for an XL tyre. Nothing for a tyre without a load index, for a light-truck or van tyre
// (LT, C) or a flotation size, which other tables with other pressures cover.
std::optional<LoadTable> loadTableOf(const Size& size,
                                     LoadTable standardLoad = defaultStandardLoadTable);

// The lowest and the reference (highest) pressure of a table, in kPa.
int lowestKpa(LoadTable table);
int referenceKpa(LoadTable table);

// The table's name for a report: "JATMA 標準", "ETRTO 標準", "ETRTO XL".
std::string_view loadTableName(LoadTable table);

// The published document and edition the table follows, for a report.
std::string_view loadTableEdition(LoadTable table);

// The load in kg a tyre of the index carries at a pressure: the table's column at or below the
// pressure (above the reference pressure the index's own load), or nothing below the table.
std::optional<double> loadAtPressure(LoadTable table, int loadIndex, int kpa);

// The load at a pressure of the comparison tyre against the standard tyre's at the vehicle's
// placard pressure.
struct LoadPressure {
    int pressure_kpa = 0;
    LoadTable standard_table = LoadTable::JatmaStandardLoad;
    double standard_kg = 0;
    LoadTable comparison_table = LoadTable::JatmaStandardLoad;
    std::optional<double> comparison_kg; // at the same pressure; nothing below its table
    // The lowest column of the comparison's table at which it carries standard_kg; nothing when
    // it carries less even at its reference pressure.
    std::optional<int> comparison_needs_kpa;
};

// The standard tyre's table for a placard pressure. Throws InputError when the tyre has no load
// index, is in no passenger-car table (LT, C, flotation) or the pressure lies outside its table;
// `which` names the tyre ("標準タイヤ").
LoadTable placardTable(const Size& standard, int pressureKpa, LoadTable standardLoad,
                       const char* which = "標準タイヤ");

// Throws InputError as placardTable does, and for a comparison tyre in no table.
LoadPressure compareLoads(const Size& standard, const Size& comparison, int pressureKpa,
                          LoadTable standardLoad = defaultStandardLoadTable);

// "230": a placard pressure in whole kPa, 100 to 900; full-width digits are read too. Throws
// InputError naming what is wrong.
int parsePressure(std::string_view text);

} // namespace tavrino::tyre
