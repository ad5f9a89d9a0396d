// Real text reading: every text is either read to a finite extended value or rejected with the
// documented message; blanks around a text change nothing, and a "-" in front negates.
#include "fuzz/fuzz_check.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "numtext/real_text.h"
#include "tests/support/same_bits.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>

namespace {

using tavrino::fuzz::check;
namespace numtext = tavrino::numtext;
using tavrino::testing::sameBits;

std::optional<numtext::Extended> read(const std::string& text) {
    try {
        return numtext::readReal(text);
    } catch (const numtext::EConvertError& error) {
        tavrino::fuzz::checkConvertError(error, numtext::EConvertError::notReal(text));
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    numtext::setDecimalSeparator(provider.ConsumeBool() ? ',' : '.');
    const std::string text = provider.ConsumeRemainingBytesAsString();

    const std::optional<numtext::Extended> value = read(text);
    if (value)
        check(!isNaN(*value) && !isInfinite(*value), "a text read to an infinity or NaN", text);

    const std::optional<numtext::Extended> padded = read("  " + text + " ");
    check(value.has_value() == padded.has_value(), "blanks around a text change its reading", text);
    if (value && padded)
        check(sameBits(*value, *padded), "blanks around a text change its value", text);

    const std::size_t start = text.find_first_not_of(' ');
    if (start != std::string::npos && text[start] != '+' && text[start] != '-') {
        const std::optional<numtext::Extended> negated = read("-" + text.substr(start));
        check(value.has_value() == negated.has_value(), "a minus sign changes the reading", text);
        if (value && negated)
            check(sameBits(-*value, *negated), "a minus sign does more than negate", text);
    }
    return 0;
}
