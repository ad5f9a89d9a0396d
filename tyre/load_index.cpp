#include "tyre/load_index.h"

#include <array>

namespace tavrino::tyre {

namespace {

// ISO 4000-1 (passenger car tyres), Annex "Load index"; the same table as ETRTO's Standards
// Manual ("General information: load index") and JATMA's year book (ロードインデックスと負荷能力
// 対応表). As tyre makers publish it:
//   0-119: https://www.boosttown.com/wheels_tyres/tyre_load_index.php
//          (its 53 reads "205", a misprint: ETRTO and every other copy have 206, and 133 is 2060)
//   75-150:
//   https://www.pirelli.com/tyres/en-gb/car/driving-and-tyre-tips/how-to-read/tyre-load-index
//          (its 135 reads "2190", a misprint: 55 is 218, and 134, 136 are 2120, 2240)
// kg for the indices 0 to 150, ten to a row.
constexpr std::array<double, highestLoadIndex - lowestLoadIndex + 1> loads = {
    45,   46.2, 47.5, 48.7, 50,   51.5, 53,   54.5, 56,   58,   // 0-9
    60,   61.5, 63,   65,   67,   69,   71,   73,   75,   77.5, // 10-19
    80,   82.5, 85,   87.5, 90,   92.5, 95,   97.5, 100,  103,  // 20-29
    106,  109,  112,  115,  118,  121,  125,  128,  132,  136,  // 30-39
    140,  145,  150,  155,  160,  165,  170,  175,  180,  185,  // 40-49
    190,  195,  200,  206,  212,  218,  224,  230,  236,  243,  // 50-59
    250,  257,  265,  272,  280,  290,  300,  307,  315,  325,  // 60-69
    335,  345,  355,  365,  375,  387,  400,  412,  425,  437,  // 70-79
    450,  462,  475,  487,  500,  515,  530,  545,  560,  580,  // 80-89
    600,  615,  630,  650,  670,  690,  710,  730,  750,  775,  // 90-99
    800,  825,  850,  875,  900,  925,  950,  975,  1000, 1030, // 100-109
    1060, 1090, 1120, 1150, 1180, 1215, 1250, 1285, 1320, 1360, // 110-119
    1400, 1450, 1500, 1550, 1600, 1650, 1700, 1750, 1800, 1850, // 120-129
    1900, 1950, 2000, 2060, 2120, 2180, 2240, 2300, 2360, 2430, // 130-139
    2500, 2575, 2650, 2725, 2800, 2900, 3000, 3075, 3150, 3250, // 140-149
    3350};                                                      // 150

} // namespace

std::optional<double> loadKg(int loadIndex) {
    if (loadIndex < lowestLoadIndex || loadIndex > highestLoadIndex) {
        return std::nullopt;
    }
    return loads[static_cast<std::size_t>(loadIndex - lowestLoadIndex)];
}

} // namespace tavrino::tyre
