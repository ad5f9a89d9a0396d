#pragma once

#include "tyre/size.h"
#include "tyre/tyre_on_rim.h"

#include <optional>
#include <string_view>

namespace tavrino::tyre {

// Where a size's approved rim widths come from.
enum class RimRangeSource {
    Published,       // a maker's or standard's size table
    MeasuringRimRule // half an inch below to an inch above the measuring rim
};

struct ApprovedRims {
    RimRange range;
    RimRangeSource source = RimRangeSource::Published;
};

// How far below and above the measuring rim the rule's range reaches, in inches.
inline constexpr double ruleBelowMeasuringIn = 0.5, ruleAboveMeasuringIn = 1.0;

// A rim this far (inches) outside the range cannot take the tyre at all.
inline constexpr double farOutsideRangeIn = 1.0;

// The approved rim widths of a size: the published range where one is known for it, else the
// rule's range around its measuring rim; nothing for a flotation size without a published
// range, whose rims the American tables list size by size.
std::optional<ApprovedRims> approvedRims(const Size& size);

// Why a flotation size has no approved range, for a report.
inline constexpr std::string_view flotationRimsUnknown =
    "インチ表記（フロテーション）のサイズの適用リム幅はサイズごとの表（TRA）にしかなく、"
    "その表がこのプログラムにないため不明です";

} // namespace tavrino::tyre
