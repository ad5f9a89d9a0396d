// Wheel texts and fender gaps: every text is read or refused with a message that is itself
// UTF-8; a wheel that is read lies in the ranges, reads back the same from its normalised form,
// and its change against a standard wheel gives finite figures on tenths of a mm.
#include "fuzz/fuzz_check.h"
#include "numtext/utf8.h"
#include "tyre/input_error.h"
#include "tyre/size.h"
#include "tyre/wheel.h"
#include "tyre/wheel_change.h"
#include "tyre/wheel_tables.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using tavrino::fuzz::check;
namespace tyre = tavrino::tyre;

bool onTenths(double mm) {
    return std::isfinite(mm) && std::round(mm * 10) / 10 == mm;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const tyre::Wheel wheel = tyre::parseWheel(text);
        check(wheel.width_in >= tyre::narrowestRimIn && wheel.width_in <= tyre::widestRimIn &&
                  wheel.width_in * 2 == std::floor(wheel.width_in * 2),
              "rim width in half inches within the range", text);
        check(std::fabs(wheel.offset_mm) <= tyre::largestOffsetMm && onTenths(wheel.offset_mm),
              "offset within the range, in tenths", text);
        check(!wheel.diameter_inch || (*wheel.diameter_inch >= tyre::smallestWheelDiameter &&
                                       *wheel.diameter_inch <= tyre::largestWheelDiameter),
              "diameter within the range", text);
        const tyre::Wheel again = tyre::parseWheel(wheel.normalised());
        check(again.normalised() == wheel.normalised(), "normalised form reads back", text);
        const tyre::Size standard =
            tyre::parseSize("205/55R" + std::to_string(wheel.diameter_inch.value_or(16)));
        const tyre::WheelChange change =
            tyre::compareWheels(standard, tyre::parseWheel("6.5J+45"), standard, wheel,
                                std::optional(-3.5), std::nullopt);
        check(onTenths(change.outer_change_mm) && onTenths(change.inner_change_mm) &&
                  onTenths(change.tyre_outer_change_mm) && onTenths(change.protrusion->tyre_mm),
              "figures in tenths of a mm", text);
        // A passenger-car tyre (no vehicle given): less than the allowance passes unless the
        // wheel itself stands out of the fender line.
        check(change.protrusion->pass ==
                  (change.protrusion->tyre_mm < tyre::tyreProtrusionAllowanceMm &&
                   change.protrusion->wheel_mm <= 0),
              "the verdict is the rule's", text);
        tyre::wheelTables(change);
    } catch (const tyre::InputError& error) {
        check(!tavrino::numtext::utf8::findFault(error.what()), "message is UTF-8", error.what());
    }
    try {
        const double gap = tyre::parseClearance(text);
        check(std::fabs(gap) <= 200 && onTenths(gap) && !(gap == 0 && std::signbit(gap)),
              "gap within the range, in tenths", text);
    } catch (const tyre::InputError& error) {
        check(!tavrino::numtext::utf8::findFault(error.what()), "message is UTF-8", error.what());
    }
    return 0;
}
