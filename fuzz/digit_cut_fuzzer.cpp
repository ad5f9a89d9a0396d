// The digit cut: on a written number text it keeps a prefix up to k places after the first
// "." (the exponent of exponent notation kept), and the result still reads as a real no
// larger in magnitude; on any text it never grows it and cutting again changes nothing.
#include "fuzz/fuzz_check.h"
#include "numtext/decimal_separator.h"
#include "numtext/digit_cut.h"
#include "numtext/errors.h"
#include "numtext/real_text.h"
#include "numtext/real_writing.h"

#include <algorithm>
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

void checkAnyText(const std::string& text, int decimals) {
    const std::string cut = numtext::cutDigits(text, decimals);
    check(cut.size() <= text.size(), "the cut made a text longer", text);
    check(numtext::cutDigits(cut, decimals) == cut, "cutting twice cuts more", text);
    if (text.find('.') == std::string::npos)
        check(cut == text, "a text without a point was changed", text);
}

numtext::Extended readBack(const std::string& text, const std::string& original) {
    try {
        return numtext::readReal(text);
    } catch (const numtext::EConvertError&) {
        tavrino::fuzz::fail("real text reading rejects a cut text", original + " -> " + text);
    }
}

void checkWrittenText(double value, int decimals) {
    const std::string text = numtext::writeReal(value);
    checkAnyText(text, decimals);
    const std::string cut = numtext::cutDigits(text, decimals);
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return;

    const std::size_t exponent = text.find('E');
    const std::string_view mantissa = std::string_view(text).substr(0, exponent);
    const std::string_view tail = exponent == std::string::npos
                                      ? std::string_view()
                                      : std::string_view(text).substr(exponent);
    const std::size_t keep =
        std::min(mantissa.size(), point + 1 + static_cast<std::size_t>(decimals));
    check(cut == std::string(mantissa.substr(0, keep)) + std::string(tail), "cut text",
          text + " -> " + cut);

    const numtext::Extended before = readBack(text, text);
    const numtext::Extended after = readBack(cut, text);
    check(abs(after) <= abs(before), "the cut rounded away from zero", text);
    check(after == 0 || tavrino::fuzz::isNegative(after) == tavrino::fuzz::isNegative(before),
          "the cut changed the sign", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    // The cut looks for "." whatever the separator; with "," written texts stay whole.
    numtext::setDecimalSeparator(provider.ConsumeBool() ? ',' : '.');
    const int decimals = provider.ConsumeIntegralInRange(1, 2);
    if (provider.ConsumeBool()) {
        const double value = std::bit_cast<double>(provider.ConsumeIntegral<std::uint64_t>());
        if (std::isfinite(value))
            checkWrittenText(value, decimals);
    } else {
        checkAnyText(provider.ConsumeRemainingBytesAsString(), decimals);
    }
    return 0;
}
