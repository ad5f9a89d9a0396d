// Integer text reading: every text is either read or rejected with the documented message,
// and the exact model's reading of the decimal and hexadecimal forms agrees with it.
#include "exact/model.h"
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
namespace exact = tavrino::exact;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = exact::readInteger(text);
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
