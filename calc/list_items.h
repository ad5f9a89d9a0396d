#pragma once

#include <array>
#include <string_view>

// The entries of the drop-down lists and their start selections.
namespace tavrino::calc {

inline constexpr std::array<std::string_view, 16> aspectRatioItems = {
    "30", "35", "40", "45", "50", "55", "60", "65",
    "70", "75", "80", "82", "85", "90", "95", "100"};
inline constexpr int aspectRatioStartIndex = 10; // "80"

inline constexpr std::array<std::string_view, 21> wheelSizeItems = {
    "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
    "21", "22", "23", "24", "25", "26", "27", "28", "29", "30"};
inline constexpr int wheelSizeStartIndex = 4; // "14"

} // namespace tavrino::calc
