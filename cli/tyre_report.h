#pragma once

#include "cli/wheels_text.h"
#include "model/compare.h"

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>

namespace tavrino::cli {

// Readings (--speed, --distance, --litres) for sizes the window's lists cannot hold, such as
// "195/66R15" (66 is not an aspect ratio of the list): only the window's pass reads them.
class BadTyre : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Comparison {
    std::string standard;   // "195/65R15"
    std::string comparison; // "205/55R16"
    std::string speed;      // speedometer reading, km/h; empty when not given
    std::string distance;   // trip-meter reading, km
    std::string litres;     // litres refuelled
};

// The comparison, its wheel options, the placard pressure and its table as the model's request.
model::Request requestOf(const Comparison& comparison, const WheelArguments& wheels = {},
                         const std::optional<std::string>& pressure = std::nullopt,
                         const std::optional<std::string>& loadTable = std::nullopt);

// Prints what the window would show for the result, under the window's captions. A size the
// window's lists cannot hold ("225/25R20", "145R12") gets its diameter and a line saying why
// the window's comparison is missing. Throws BadTyre for readings given with such a size, or,
// after the lines the pass computed, the error that ended it.
void printReport(const Comparison& comparison, const model::Result& result, std::ostream& out);

// The comparison read and printed; throws tyre::InputError for a text that is no tyre size,
// then as above.
void printReport(const Comparison& comparison, std::ostream& out);

} // namespace tavrino::cli
