#pragma once

#include <optional>

namespace tavrino::tyre {

// The load-index table of the tyre standards (ISO 4000-1, ETRTO, JATMA): the most a tyre of
// that index carries at its reference pressure, in kg. Below index 60 the table has halves
// (1 carries 46.2 kg), so loads are doubles.
inline constexpr int lowestLoadIndex = 0;
inline constexpr int highestLoadIndex = 150;

// The load in kg, or nothing for an index outside the table.
std::optional<double> loadKg(int loadIndex);

} // namespace tavrino::tyre
