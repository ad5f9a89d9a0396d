// Integer text reading: every text is either read or rejected with the documented message,
// and an independent reading of the decimal and hexadecimal forms agrees with it.
#include "fuzz/fuzz_check.h"
#include "numtext/errors.h"
#include "numtext/integer_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using tavrino::fuzz::check;
namespace numtext = tavrino::numtext;

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Blanks, one sign, then "$"/"x"/"X"/"0x"/"0X" and at most eight significant hexadecimal
// digits (two's complement, "-" wraps), or decimal digits within the 32-bit range.
std::optional<std::int32_t> referenceReading(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return std::nullopt;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    std::string_view rest = text.substr(i);
    int base = 10;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        rest.remove_prefix(1);
        base = 16;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        rest.remove_prefix(2);
        base = 16;
    }
    if (rest.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    int significant = 0;
    for (const char c : rest) {
        const int digit = hexValue(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        if (value != 0 || digit != 0)
            ++significant;
        if (significant > (base == 16 ? 8 : 10))
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    if (base == 16) {
        auto bits = static_cast<std::uint32_t>(value);
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    if (value > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                              : static_cast<std::int64_t>(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = referenceReading(text);
    try {
        const std::int32_t value = numtext::readInteger(text);
        check(expected.has_value(), "accepted a text that is no integer", text);
        check(*expected == value, "integer value", text);
        check(numtext::readInteger(std::to_string(value)) == value, "decimal text reads back");
    } catch (const numtext::EConvertError& error) {
        check(!expected.has_value(), "rejected an integer text", text);
        tavrino::fuzz::checkConvertError(error, numtext::EConvertError::notInteger(text));
    }
    return 0;
}
