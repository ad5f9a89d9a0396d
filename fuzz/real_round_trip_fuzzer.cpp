// Real text writing followed by real text reading: every finite double is written in one of
// the two notations, the text reads back, and the value read writes the same text again.
#include "fuzz/fuzz_check.h"
#include "numtext/arithmetic.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "numtext/extended_constants.h"
#include "numtext/real_text.h"
#include "numtext/real_writing.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>

namespace {

using tavrino::fuzz::check;
namespace numtext = tavrino::numtext;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const char separator = provider.ConsumeBool() ? ',' : '.';
    numtext::setDecimalSeparator(separator);
    const double value = std::bit_cast<double>(provider.ConsumeIntegral<std::uint64_t>());
    if (!std::isfinite(value))
        return 0; // the calculation faults before it could write one

    const std::string text = numtext::writeReal(value);
    check(!text.empty() && text != "-0", "empty or negative zero text", text);
    for (const char c : text)
        check((c >= '0' && c <= '9') || c == '-' || c == 'E' || c == separator,
              "a character real text writing never writes", text);

    numtext::Extended read = 0;
    try {
        read = numtext::readReal(text);
    } catch (const numtext::EConvertError&) {
        tavrino::fuzz::fail("real text reading rejects a written text", text);
    }
    check(tavrino::fuzz::isNegative(read) == std::signbit(value) || value == 0, "the sign changed",
          text);

    // Fixed notation exactly from 0.0001 up to 10^15, judged on the written 15 digits.
    const numtext::Extended magnitude = abs(read);
    const bool fixed = text.find('E') == std::string::npos;
    check(value == 0 || fixed == (magnitude >= numtext::tenThousandth && magnitude < 1e15),
          "notation", text);
    const std::size_t mantissaEnd = fixed ? text.size() : text.find('E');
    const std::string_view mantissa = std::string_view(text).substr(0, mantissaEnd);
    const std::size_t firstSignificant = mantissa.find_first_of("123456789");
    int significantDigits = 0;
    for (std::size_t i = firstSignificant; i < mantissa.size(); ++i)
        significantDigits += mantissa[i] >= '0' && mantissa[i] <= '9' ? 1 : 0;
    check(value == 0 || significantDigits <= 15, "more than 15 significant digits", text);

    double again = 0;
    try {
        again = numtext::toDouble(read);
    } catch (const numtext::EOverflow&) {
        // Only the largest doubles are written with a 15-digit text above the double range.
        check(text.ends_with("1" + std::string(1, separator) + "79769313486232E308"),
              "a written text beyond the double range", text);
        return 0;
    }
    check(numtext::writeReal(again) == text, "the value read back writes another text",
          text + " -> " + numtext::writeReal(again));
    return 0;
}
