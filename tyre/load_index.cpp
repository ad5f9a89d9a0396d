#include "tyre/load_index.h"

#include <array>

namespace tavrino::tyre {

namespace {

// kg for the indices 60 to 126, ten to a row.
constexpr std::array<int, highestLoadIndex - lowestLoadIndex + 1> loads = {
    250,  257,  265,  272,  280,  290,  300,  307,  315,  325,  // 60-69
    335,  345,  355,  365,  375,  387,  400,  412,  425,  437,  // 70-79
    450,  462,  475,  487,  500,  515,  530,  545,  560,  580,  // 80-89
    600,  615,  630,  650,  670,  690,  710,  730,  750,  775,  // 90-99
    800,  825,  850,  875,  900,  925,  950,  975,  1000, 1030, // 100-109
    1060, 1090, 1120, 1150, 1180, 1215, 1250, 1285, 1320, 1360, // 110-119
    1400, 1450, 1500, 1550, 1600, 1650, 1700};                  // 120-126

} // namespace

std::optional<int> loadKg(int loadIndex) {
    if (loadIndex < lowestLoadIndex || loadIndex > highestLoadIndex) {
        return std::nullopt;
    }
    return loads[static_cast<std::size_t>(loadIndex - lowestLoadIndex)];
}

} // namespace tavrino::tyre
