// The text product of a meter reading and a diameter ratio: a finite double or one of the
// three documented errors, each consistent with what the number parser and real text reading
// make of the text.
#include "fuzz/fuzz_check.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "numtext/real_text.h"
#include "numtext/text_product.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>

namespace {

using tavrino::fuzz::check;
namespace numtext = tavrino::numtext;
using Status = numtext::ParsedNumber::Status;

// Both readings approximate the same decimal value: real text reading within its roundings
// (one per digit and per power of ten), the parser to the nearest double.
bool close(double parsed, numtext::Extended read) {
    const numtext::Extended difference = abs(numtext::Extended(parsed) - read);
    const numtext::Extended scale = std::max(abs(numtext::Extended(parsed)), abs(read));
    return difference <= scale * 0x1p-40 + 0x1p-1073;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    numtext::setDecimalSeparator(provider.ConsumeBool() ? ',' : '.');
    float factor = std::bit_cast<float>(provider.ConsumeIntegral<std::uint32_t>());
    if (!std::isfinite(factor) || provider.ConsumeBool())
        factor = 1.0f; // the ratio is always a finite single; 1 leaves the reading as it is
    const std::string text = provider.ConsumeRemainingBytesAsString();

    const numtext::ParsedNumber parsed = numtext::parseNumber(text);
    const std::optional<numtext::Extended> read = numtext::tryReadReal(text);
    if (parsed.status == Status::ok) {
        check(std::isfinite(parsed.value), "the parser gave an infinity or NaN", text);
        // Past 5120 fraction digits real text reading gives 0 on purpose.
        if (read && text.size() < 4000)
            check(close(parsed.value, *read), "the parser and real text reading disagree", text);
    }
    if (parsed.status == Status::noNumber)
        check(!read, "real text reading accepts what the parser finds no number in", text);

    try {
        const double product = numtext::textProduct(text, factor);
        check(std::isfinite(product), "the text product is not finite", text);
        check(parsed.status == Status::ok || read.has_value(), "a product of no number", text);
        if (factor == 1.0f && parsed.status == Status::ok)
            check(std::bit_cast<std::uint64_t>(product) ==
                      std::bit_cast<std::uint64_t>(parsed.value),
                  "a product by 1 changed the parsed value", text);
    } catch (const numtext::EVariantTypeCastError& error) {
        check(parsed.status == Status::noNumber && !read, "type-cast error for a number", text);
        check(error.message() == numtext::EVariantTypeCastError().message(), "type-cast message");
    } catch (const numtext::EVariantOverflowError& error) {
        check(parsed.status == Status::outOfRange && !read, "overflow error for a number", text);
        check(error.message() == numtext::EVariantOverflowError().message(), "overflow message");
    } catch (const numtext::EOverflow& error) {
        check(error.message() == numtext::EOverflow().message(), "arithmetic overflow message");
        check(parsed.status != Status::noNumber, "arithmetic overflow for no number", text);
    }
    return 0;
}
