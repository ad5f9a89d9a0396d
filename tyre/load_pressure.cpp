#include "tyre/load_pressure.h"

#include "tyre/full_width.h"
#include "tyre/input_error.h"
#include "tyre/load_index.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tavrino::tyre {

namespace {

// Each table's columns scale the index's load by (p / reference)^exponent, rounded to 5 kg, the
// pressure law of the standards' load formulas: 0.585 in JATMA's (and the TRA's) passenger-car
// formula, 0.8 in ETRTO's. Every published column checked reproduces this way:
//   JATMA standard load, 180-240 kPa (JATMA YEAR BOOK, 乗用車用タイヤ 空気圧−負荷能力対応表):
//     LI 87: 460 475 490 505 520 530 545 kg,
//     https://www.toyotires.jp/support/faq/tire/s_tire_24.html LI 68: 265 275 285 290 300 305 315
//     kg, https://fujiauto.org/450-2/ LI 91: 555 kg at 200, 600 kg at 230,
//     https://autobacs.com/static_html/srv/tire/2011/top.html
//   ETRTO extra load, 150-290 kPa (ETRTO Standards Manual, passenger car tyres, reinforced):
//     LI 91: 365 380 400 420 440 455 475 495 510 530 kg at 150-240, the same Toyo page
// JATMA's 2025 year book begins moving its reference pressure to 250 kPa, size by size, over
// the editions to 2030; this table keeps 240 kPa, which the tyres on the road were made to.
struct Columns {
    int lowest_kpa;
    int reference_kpa;
    double exponent;
    std::string_view name;
};

const Columns& columnsOf(LoadTable table) {
    static const Columns jatma{180, 240, 0.585, "JATMA 標準"};
    static const Columns etrto{150, 290, 0.8, "ETRTO XL"};
    return table == LoadTable::JatmaStandardLoad ? jatma : etrto;
}

} // namespace

std::optional<LoadTable> loadTableOf(const Size& size) {
    if (!size.load_index || size.lightTruckOrVan()) {
        return std::nullopt;
    }
    return size.extra_load ? LoadTable::EtrtoExtraLoad : LoadTable::JatmaStandardLoad;
}

int lowestKpa(LoadTable table) {
    return columnsOf(table).lowest_kpa;
}

int referenceKpa(LoadTable table) {
    return columnsOf(table).reference_kpa;
}

std::string_view loadTableName(LoadTable table) {
    return columnsOf(table).name;
}

std::optional<double> loadAtPressure(LoadTable table, int loadIndex, int kpa) {
    const Columns& columns = columnsOf(table);
    const auto load = loadKg(loadIndex);
    if (!load || kpa < columns.lowest_kpa) {
        return std::nullopt;
    }
    const int column = kpa / loadTableStepKpa * loadTableStepKpa;
    if (column >= columns.reference_kpa) {
        return *load;
    }
    const double scaled =
        *load * std::pow(static_cast<double>(column) / columns.reference_kpa, columns.exponent);
    return std::round(scaled / 5) * 5;
}

LoadPressure compareLoads(const Size& standard, const Size& comparison, int pressureKpa) {
    const auto tableOf = [](const Size& size, const char* which) {
        if (!size.load_index) {
            throw InputError(std::string("空気圧の比較には") + which +
                             "のロードインデックスが必要です（例 195/65R15 91H）");
        }
        const auto table = loadTableOf(size);
        if (!table) {
            throw InputError(std::string(which) + " " + size.normalised() +
                             " は小形トラック用（LT・C）のタイヤで、乗用車用の空気圧表"
                             "（JATMA 標準、ETRTO XL）では比べられません");
        }
        return *table;
    };
    LoadPressure loads;
    loads.pressure_kpa = pressureKpa;
    loads.standard_table = tableOf(standard, "標準タイヤ");
    loads.comparison_table = tableOf(comparison, "比較タイヤ");
    const auto standardKg = loadAtPressure(loads.standard_table, *standard.load_index, pressureKpa);
    if (!standardKg) {
        throw InputError("空気圧 " + std::to_string(pressureKpa) + " kPa は標準タイヤの表（" +
                         std::string(loadTableName(loads.standard_table)) + "、" +
                         std::to_string(lowestKpa(loads.standard_table)) + "〜" +
                         std::to_string(referenceKpa(loads.standard_table)) +
                         " kPa）より低すぎます");
    }
    loads.standard_kg = *standardKg;
    loads.comparison_kg =
        loadAtPressure(loads.comparison_table, *comparison.load_index, pressureKpa);
    for (int kpa = lowestKpa(loads.comparison_table); kpa <= referenceKpa(loads.comparison_table);
         kpa += loadTableStepKpa) {
        if (*loadAtPressure(loads.comparison_table, *comparison.load_index, kpa) >=
            loads.standard_kg) {
            loads.comparison_needs_kpa = kpa;
            break;
        }
    }
    return loads;
}

int parsePressure(std::string_view text) {
    const std::string ascii = foldFullWidth(text, "空気圧").text;
    int value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ascii.empty() || ascii.front() == '-' || ascii.front() == '+' || error != std::errc() ||
        end != ascii.data() + ascii.size()) {
        throw InputError("空気圧 " + quoted(text) + " は kPa の整数ではありません（例 230）");
    }
    if (value < 100 || value > 900) {
        throw InputError("空気圧 " + std::to_string(value) + " kPa は範囲外です（100〜900）");
    }
    return value;
}

} // namespace tavrino::tyre
