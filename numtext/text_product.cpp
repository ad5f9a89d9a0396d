#include "numtext/text_product.h"

#include "numtext/arithmetic.h"
#include "numtext/decimal_separator.h"
#include "numtext/decimal_to_double.h"
#include "numtext/errors.h"
#include "numtext/internal/real_text_form.h"
#include "numtext/real_text.h"

#include <string>

namespace tavrino::numtext {

ParsedNumber parseNumber(std::string_view text) {
    const auto form = scanRealText(text, decimalSeparator(), ExponentDigits::all);
    if (!form)
        return {ParsedNumber::Status::noNumber, 0};

    // The same number in the form std::from_chars reads ("-123.45e-6"); it rounds the exact
    // decimal value to double, to nearest, ties to even.
    std::string plain;
    if (form->negative)
        plain += '-';
    if (form->integerDigits.empty())
        plain += '0';
    plain += form->integerDigits;
    if (!form->fractionDigits.empty()) {
        plain += '.';
        plain += form->fractionDigits;
    }
    if (form->exponent != 0) {
        plain += 'e';
        plain += std::to_string(form->exponent);
    }

    const DecimalToDouble converted = decimalToDouble(plain);
    if (converted.inRange)
        return {ParsedNumber::Status::ok, converted.value};

    // Out of range: too large, or too small even for a subnormal. Which of the two follows
    // from the place of the first significant digit.
    std::int64_t place = form->exponent;
    const auto first = form->integerDigits.find_first_not_of('0');
    if (first != std::string_view::npos) {
        place += static_cast<std::int64_t>(form->integerDigits.size() - first);
    } else {
        const auto firstFraction = form->fractionDigits.find_first_not_of('0');
        place -= static_cast<std::int64_t>(
            firstFraction == std::string_view::npos ? form->fractionDigits.size() : firstFraction);
    }
    if (place > 0)
        return {ParsedNumber::Status::outOfRange, 0};
    return {ParsedNumber::Status::ok, form->negative ? -0.0 : 0.0};
}

double textProduct(std::string_view text, float factor) {
    double number = 0;
    const ParsedNumber parsed = parseNumber(text);
    if (parsed.status == ParsedNumber::Status::ok) {
        number = parsed.value;
    } else if (const auto extended = tryReadReal(text)) {
        number = toDouble(*extended); // "1E400": read, but beyond double
    } else if (parsed.status == ParsedNumber::Status::outOfRange) {
        throw EVariantOverflowError();
    } else {
        throw EVariantTypeCastError();
    }
    // The exact product of two doubles, rounded to the 64-bit significand, then to double.
    return toDouble(Extended(number) * Extended(factor));
}

} // namespace tavrino::numtext
