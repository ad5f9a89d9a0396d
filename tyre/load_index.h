#pragma once

#include <optional>

namespace tavrino::tyre {

// The load-index table of the tyre standards (ISO 4000-1, ETRTO, JATMA): the most a tyre of
// that index carries, in kg.
inline constexpr int lowestLoadIndex = 60;
inline constexpr int highestLoadIndex = 126;

// The load in kg, or nothing for an index outside the table.
std::optional<int> loadKg(int loadIndex);

} // namespace tavrino::tyre
