// Tyre size texts: every text is read or refused with a message that is itself UTF-8; a size
// that is read lies in the ranges, reads back the same from its normalised form, and its report
// and the finder around it run.
#include "fuzz/fuzz_check.h"
#include "numtext/utf8.h"
#include "tyre/alternatives.h"
#include "tyre/input_error.h"
#include "tyre/report.h"
#include "tyre/size.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using tavrino::fuzz::check;
namespace tyre = tavrino::tyre;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const tyre::Size read = tyre::parseSize(text);
        const bool flotation = read.form == tyre::SizeForm::Flotation;
        check((flotation
                   ? read.flotation_width_hundredths >= tyre::narrowestFlotationWidth &&
                         read.flotation_width_hundredths <= tyre::widestFlotationWidth &&
                         read.flotation_diameter_tenths >= tyre::smallestFlotationDiameter &&
                         read.flotation_diameter_tenths <= tyre::largestFlotationDiameter
                   : read.width_mm >= tyre::narrowestWidth && read.width_mm <= tyre::widestWidth &&
                         read.aspect_percent >= tyre::lowestAspect &&
                         read.aspect_percent <= tyre::highestAspect) &&
                  read.wheel_inch >= tyre::smallestWheel && read.wheel_inch <= tyre::largestWheel,
              "size parts in their ranges", text);
        check(read.load_index.has_value() == read.load_kg.has_value() &&
                  read.dual_load_index.has_value() == read.dual_load_kg.has_value(),
              "load index with its kg", text);
        // No tyre is made with a dual index above the single one, or on a passenger-car tyre.
        check(!read.dual_load_index || (*read.dual_load_index <= *read.load_index &&
                                        (read.lightTruckOrVan() || flotation)),
              "a dual load index only on a light-truck or van tyre, below the single", text);
        check(!read.extra_load || !read.lightTruckOrVan(), "XL only on a passenger-car tyre", text);
        const tyre::Size again = tyre::parseSize(read.normalised());
        check(again.normalised() == read.normalised() && again.mud_snow == read.mud_snow &&
                  again.studless == read.studless && again.tube == read.tube &&
                  again.run_flat == read.run_flat &&
                  again.run_flat_construction == read.run_flat_construction &&
                  again.speed_in_size == read.speed_in_size,
              "normalised form reads back, every marking kept", text);
        const tyre::Report report = tyre::compare(read, read);
        check(report.difference_mm == 0 && report.inspection_japan.since_2007.pass,
              "a size compared with itself", text);
        tyre::FinderOptions options;
        options.limit = 3;
        for (const tyre::Alternative& found : tyre::findAlternatives(read, options)) {
            check(found.inspection_pass, "finder lists only sizes that pass", text);
        }
    } catch (const tyre::InputError& error) {
        check(!tavrino::numtext::utf8::findFault(error.what()), "message is UTF-8", error.what());
    }
    return 0;
}
