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
//   ETRTO standard load, 150-250 kPa (ETRTO Standards Manual, passenger car tyres): the whole
//     table for LI 69-87 at 1.5-2.5 bar, D. Crolla (ed.), "Automotive Engineering: Powertrain,
//     Chassis System and Vehicle Body", chapter 10.1, p. 290, https://digilib.universitaspertamina
//     .ac.id/ebook/Automotive%20Engineering%20:%20Powertrain%20Chassis%20System%20and%20Vehicle%20
//     Body%20/files/basic-html/page290.html (LI 87: 360 380 400 420 440 455 475 490 510 525 545
//     kg); LI 100 615 kg at 180 and 800 kg at 250 against JATMA's 675 and 800 at 240,
//     https://news.livedoor.com/article/detail/29459182/ LI 88 505 kg at 220 and 525 kg at 230,
//     https://lovelife.tokyo/?p=2497 LI 87 455 kg at 200 (ETRTO's figure as shops quote it)
//   ETRTO extra load, 150-290 kPa (ETRTO Standards Manual, passenger car tyres, reinforced):
//     LI 91: 365 380 400 420 440 455 475 495 510 530 kg at 150-240, the same Toyo page
// JATMA's 2025 year book begins moving its standard-load reference pressure from 240 to 250 kPa
// (246 sizes moved, 17 kept at 240, every size by the 2030 edition: the year book's revision
// history as quoted by the livedoor article above). This table is the one of the editions to
// 2024, at 240 kPa, which the tyres on the road were made to; a placard of 250 kPa, which the
// 2025 tables have, reads the index's load as at 240.
struct Columns {
    int lowest_kpa;
    int reference_kpa;
    int highest_kpa; // the highest placard pressure the table's editions cover
    double exponent;
    std::string_view name;
    std::string_view edition;
};

const Columns& columnsOf(LoadTable table) {
    static const Columns jatma{180,
                               240,
                               250,
                               0.585,
                               "JATMA 標準",
                               "JATMA YEAR BOOK 2024 年版まで（標準荷重の基準空気圧 240 kPa。"
                               "2025 年版から 250 kPa へ順次移行）"};
    static const Columns etrto{
        150, 250, 250, 0.8, "ETRTO 標準", "ETRTO Standards Manual（標準荷重、基準空気圧 250 kPa）"};
    static const Columns xl{
        150, 290,        290,
        0.8, "ETRTO XL", "ETRTO Standards Manual（エクストラロード、基準空気圧 290 kPa）"};
    switch (table) {
    case LoadTable::JatmaStandardLoad:
        return jatma;
    case LoadTable::EtrtoStandardLoad:
        return etrto;
    case LoadTable::EtrtoExtraLoad:
        break;
    }
    return xl;
}

std::string rangeOf(LoadTable table) {
    return std::string(loadTableName(table)) + "、" + std::to_string(lowestKpa(table)) + "〜" +
           std::to_string(columnsOf(table).highest_kpa) + " kPa";
}

} // namespace

LoadTable parseStandardLoadTable(std::string_view text) {
    const std::string ascii = foldFullWidth(text, "空気圧表").text;
    std::string lower;
    for (const char c : ascii) {
        lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (lower == "jatma") {
        return LoadTable::JatmaStandardLoad;
    }
    if (lower == "etrto") {
        return LoadTable::EtrtoStandardLoad;
    }
    throw InputError("空気圧表 " + quoted(text) +
                     " は選べません（jatma か etrto。XL のタイヤはどちらでも ETRTO XL の表）");
}

std::optional<LoadTable> loadTableOf(const Size& size, LoadTable standardLoad) {
    if (!size.load_index || size.lightTruckOrVan() || size.form == SizeForm::Flotation) {
        return std::nullopt;
    }
    return size.extra_load ? LoadTable::EtrtoExtraLoad : standardLoad;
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

std::string_view loadTableEdition(LoadTable table) {
    return columnsOf(table).edition;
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

namespace {

// Why a light-truck, van or flotation tyre is in no passenger-car table.
[[noreturn]] void failNoTable(const Size& size, const char* which) {
    if (size.form == SizeForm::Flotation) {
        throw InputError(std::string(which) + " " + size.normalised() +
                         " はインチ表記（フロテーション）のサイズです。その空気圧表（TRA の"
                         "小形トラック用）はこのプログラムにないため、空気圧では比べられません");
    }
    throw InputError(std::string(which) + " " + size.normalised() +
                     " は小形トラック用（LT・C）のタイヤです。その空気圧表（JATMA の小形トラック"
                     "用、ETRTO の C）はこのプログラムにないため、空気圧では比べられません");
}

LoadTable tableOf(const Size& size, LoadTable standardLoad, const char* which) {
    // A light-truck tyre without a load index ("155R12 6PR") would be in no table with one.
    if (size.lightTruckOrVan() || size.form == SizeForm::Flotation) {
        failNoTable(size, which);
    }
    if (!size.load_index) {
        throw InputError(std::string("空気圧の比較には") + which +
                         "のロードインデックスが必要です（例 195/65R15 91H）");
    }
    return *loadTableOf(size, standardLoad);
}

} // namespace

LoadTable placardTable(const Size& standard, int pressureKpa, LoadTable standardLoad,
                       const char* which) {
    const LoadTable table = tableOf(standard, standardLoad, which);
    if (pressureKpa < lowestKpa(table) || pressureKpa > columnsOf(table).highest_kpa) {
        throw InputError("空気圧 " + std::to_string(pressureKpa) + " kPa は" + which + "の表（" +
                         rangeOf(table) + "）より" +
                         (pressureKpa < lowestKpa(table) ? "低すぎます" : "高すぎます"));
    }
    return table;
}

LoadPressure compareLoads(const Size& standard, const Size& comparison, int pressureKpa,
                          LoadTable standardLoad) {
    LoadPressure loads;
    loads.pressure_kpa = pressureKpa;
    loads.standard_table = placardTable(standard, pressureKpa, standardLoad);
    loads.comparison_table = tableOf(comparison, standardLoad, "比較タイヤ");
    loads.standard_kg = *loadAtPressure(loads.standard_table, *standard.load_index, pressureKpa);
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
