#pragma once

#include "calc/field_set.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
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

// One list's entries and the entry it starts at.
struct ItemList {
    std::span<const std::string_view> items;
    std::string_view startItem;

    bool holds(std::string_view text) const {
        return std::find(items.begin(), items.end(), text) != items.end();
    }
};

// The entries of the list a field is, or nothing for an edit.
constexpr std::optional<ItemList> listOf(Field field) {
    switch (field) {
    case Field::standardAspectRatio:
    case Field::comparisonAspectRatio:
        return ItemList{aspectRatioItems, aspectRatioItems[aspectRatioStartIndex]};
    case Field::standardWheelSize:
    case Field::comparisonWheelSize:
        return ItemList{wheelSizeItems, wheelSizeItems[wheelSizeStartIndex]};
    default:
        return std::nullopt;
    }
}

} // namespace tavrino::calc
