#include "exact/model.h"

#include <array>

namespace tavrino::exact {

namespace {

ExactValue value(const BigUnsigned& mantissa, std::int64_t exponent = 0, bool negative = false) {
    ExactValue result;
    result.mantissa = mantissa;
    result.exponent = exponent;
    result.negative = negative;
    return result;
}

// The decimal n / d rounded once to the format.
ExactValue nearest(std::uint64_t n, std::uint64_t d, const Format& format) {
    return roundedQuotient(value(n), value(d), format).value;
}

[[noreturn]] void fail(std::string kind, std::string message) {
    throw Failure{std::move(kind), std::move(message)};
}

[[noreturn]] void failOverflow() {
    fail("EOverflow", "浮動小数点数のオーバーフロー");
}

ExactValue rounded(const ExactValue& exact, const Format& format) {
    const Rounded result = round(exact, format);
    if (result.overflow)
        failOverflow();
    return result.value;
}

// The parts of a real number text.
struct Form {
    bool negative = false;
    std::string digits; // integer digits, then fraction digits
    std::int64_t fractionDigits = 0;
    std::int64_t exponent = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks, sign, digits with at most one separator (at least one of the two), an exponent,
// blanks. With `limitExponent`, exponent digits are taken while the exponent is below 500.
std::optional<Form> scan(std::string_view text, char separator, bool limitExponent) {
    Form form;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        form.negative = text[i++] == '-';
    bool any = false;
    while (i < text.size() && isDigit(text[i])) {
        form.digits += text[i++];
        any = true;
    }
    if (i < text.size() && text[i] == separator) {
        ++i;
        any = true;
        while (i < text.size() && isDigit(text[i])) {
            form.digits += text[i++];
            ++form.fractionDigits;
        }
    }
    if (!any)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        std::int64_t exponent = 0;
        while (i < text.size() && isDigit(text[i])) {
            if (limitExponent && exponent >= 500)
                break;
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i++] - '0'), 1'000'000'000'000);
        }
        form.exponent = negative ? -exponent : exponent;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i != text.size())
        return std::nullopt;
    return form;
}

// 10^n rounded to the 64-bit significand, for the n that real text reading uses.
const ExactValue& extendedPowerOfTen(std::int64_t n) {
    static std::map<std::int64_t, ExactValue> cache;
    auto [entry, inserted] = cache.try_emplace(n);
    if (inserted)
        entry->second =
            round(value(BigUnsigned::powerOf(10, static_cast<std::uint64_t>(n))), extended).value;
    return entry->second;
}

// Adds one unit at the last place of a digit string; true when it carried out of the first.
bool incrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

} // namespace

std::optional<std::int32_t> readInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string_view rest = text.substr(i);
    std::uint64_t base = 10;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        rest.remove_prefix(1);
        base = 16;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        rest.remove_prefix(2);
        base = 16;
    }
    if (rest.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (const char c : rest) {
        std::uint64_t digit = 99;
        if (isDigit(c))
            digit = static_cast<std::uint64_t>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<std::uint64_t>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<std::uint64_t>(c - 'A' + 10);
        if (digit >= base || magnitude > (base == 16 ? 0x0FFFFFFFu : 214748364u))
            return std::nullopt;
        magnitude = magnitude * base + digit;
    }
    if (base == 16) {
        std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
        if (negative)
            bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    const auto signedValue = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -signedValue : signedValue);
}

std::optional<ExactValue> readReal(std::string_view text, char separator) {
    const std::optional<Form> form = scan(text, separator, true);
    if (!form)
        return std::nullopt;
    ExactValue v;
    const ExactValue ten = value(10);
    for (const char digit : form->digits) {
        Rounded step = round(multiply(v, ten), extended);
        if (step.overflow)
            return std::nullopt;
        step = round(add(step.value, value(static_cast<std::uint64_t>(digit - '0'))), extended);
        if (step.overflow)
            return std::nullopt;
        v = step.value;
    }
    const std::int64_t power = form->exponent - form->fractionDigits;
    if (power <= -5120) {
        v = ExactValue();
    } else if (power != 0) {
        const std::int64_t magnitude = power < 0 ? -power : power;
        const std::array<std::int64_t, 3> factors = {magnitude % 32, magnitude / 32 % 16 * 32,
                                                     magnitude / 512 * 512};
        for (std::size_t k = 0; k < factors.size(); ++k) {
            if (k > 0 && factors[k] == 0)
                continue;
            const ExactValue& factor = extendedPowerOfTen(factors[k]);
            const Rounded step = power > 0 ? round(multiply(v, factor), extended)
                                           : roundedQuotient(v, factor, extended);
            if (step.overflow)
                return std::nullopt;
            v = step.value;
        }
    }
    v.negative = form->negative;
    return v;
}

Parsed parseNumber(std::string_view text, char separator) {
    Parsed parsed;
    const std::optional<Form> form = scan(text, separator, false);
    if (!form)
        return parsed;
    parsed.status = Parsed::Status::ok;
    const std::size_t first = form->digits.find_first_not_of('0');
    if (first == std::string::npos) {
        parsed.value.negative = form->negative;
        return parsed;
    }
    const std::string significant = form->digits.substr(first);
    const std::int64_t power = form->exponent - form->fractionDigits;
    // The value lies in [10^(place-1), 10^place).
    const std::int64_t place = static_cast<std::int64_t>(significant.size()) + power;
    if (place > 310) {
        parsed.status = Parsed::Status::outOfRange;
        return parsed;
    }
    if (place < -330) { // below half the smallest subnormal
        parsed.value.negative = form->negative;
        return parsed;
    }
    const BigUnsigned n = BigUnsigned::fromDecimal(significant);
    // 10^p = 5^p * 2^p
    const std::uint64_t magnitude = static_cast<std::uint64_t>(power < 0 ? -power : power);
    const BigUnsigned fives = BigUnsigned::powerOf(5, magnitude);
    const Rounded result =
        power >= 0 ? round(value(n * fives, power), doubleFormat)
                   : roundedQuotient(value(n), value(fives, static_cast<std::int64_t>(magnitude)),
                                     doubleFormat);
    if (result.overflow) {
        parsed.status = Parsed::Status::outOfRange;
        return parsed;
    }
    parsed.value = result.value;
    parsed.value.negative = form->negative;
    return parsed;
}

std::string writeReal(const ExactValue& number, char separator) {
    if (number.isZero())
        return "0";
    // The exact decimal digits: number = digits * 10^scale.
    std::string digits;
    std::int64_t scale = 0;
    if (number.exponent >= 0) {
        digits = number.mantissa.shiftedLeft(number.exponent).toDecimal();
    } else {
        digits = (number.mantissa *
                  BigUnsigned::powerOf(5, static_cast<std::uint64_t>(-number.exponent)))
                     .toDecimal();
        scale = number.exponent;
    }
    // The magnitude is 0.d1d2... * 10^e.
    std::int64_t e = static_cast<std::int64_t>(digits.size()) + scale;

    // 18 significant digits, to nearest, ties to even.
    std::string head = digits.substr(0, 18);
    if (digits.size() > 18) {
        const char next = digits[18];
        const bool rest = digits.find_first_not_of('0', 19) != std::string::npos;
        const bool up = next > '5' || (next == '5' && (rest || (head.back() - '0') % 2 == 1));
        if (up && incrementDigits(head))
            ++e;
    }
    head.resize(18, '0');

    // 15 digits, half up on the 16th.
    const bool up = head[15] >= '5';
    head.resize(15);
    if (up && incrementDigits(head))
        ++e;
    while (head.size() > 1 && head.back() == '0')
        head.pop_back();
    const auto n = static_cast<std::int64_t>(head.size());

    std::string text = number.negative ? "-" : "";
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            text += '0';
            text += separator;
            text += std::string(static_cast<std::size_t>(-e), '0') + head;
        } else if (n <= e) {
            text += head + std::string(static_cast<std::size_t>(e - n), '0');
        } else {
            text += head.substr(0, static_cast<std::size_t>(e));
            text += separator;
            text += head.substr(static_cast<std::size_t>(e));
        }
    } else {
        text += head[0];
        if (n > 1) {
            text += separator;
            text += head.substr(1);
        }
        text += "E" + std::to_string(e - 1);
    }
    return text;
}

std::string cutDigits(std::string_view text, int decimals) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return std::string(text);
    const std::size_t exponent = text.find('E', point);
    const std::string_view mantissa = text.substr(0, exponent);
    const std::string_view tail =
        exponent == std::string_view::npos ? std::string_view() : text.substr(exponent);
    return std::string(mantissa.substr(0, point + 1 + static_cast<std::size_t>(decimals))) +
           std::string(tail);
}

ExactValue toSingle(const ExactValue& exact) {
    return rounded(exact, single);
}

ExactValue toDouble(const ExactValue& exact) {
    return rounded(exact, doubleFormat);
}

ExactValue divide(const ExactValue& dividend, const ExactValue& divisor) {
    if (divisor.isZero()) {
        if (dividend.isZero())
            fail("EInvalidOp", "不正な浮動小数点数演算命令");
        fail("EZeroDivide", "0 による浮動小数点数除算");
    }
    const Rounded quotient = roundedQuotient(dividend, divisor, extended);
    if (quotient.overflow)
        failOverflow();
    return quotient.value;
}

ExactValue textProduct(std::string_view text, const ExactValue& factor, char separator) {
    const Parsed parsed = parseNumber(text, separator);
    ExactValue number;
    if (parsed.status == Parsed::Status::ok) {
        number = parsed.value;
    } else if (const auto read = readReal(text, separator)) {
        number = toDouble(*read);
    } else if (parsed.status == Parsed::Status::outOfRange) {
        fail("EVariantOverflowError",
             "String 型から Double 型へのバリアント型変換でのオーバーフローエラー");
    } else {
        fail("EVariantTypeCastError", "String型から Double 型へのバリアント型変換はできません");
    }
    return toDouble(rounded(multiply(number, factor), extended));
}

const ExactValue& doubleNear25point4() {
    static const ExactValue constant = nearest(254, 10, doubleFormat);
    return constant;
}

const ExactValue& extendedNear0point0001() {
    static const ExactValue constant = nearest(1, 10000, extended);
    return constant;
}

const ExactValue& doubleNear0point05() {
    static const ExactValue constant = nearest(5, 100, doubleFormat);
    return constant;
}

const ExactValue& doubleNear0point00005() {
    static const ExactValue constant = nearest(5, 100000, doubleFormat);
    return constant;
}

ExactValue outerDiameter(std::int32_t width, std::int32_t aspect, std::int32_t wheel) {
    const ExactValue p = ExactValue::integer(std::int64_t{width} * aspect * 200);
    const ExactValue q = ExactValue::integer(std::int64_t{wheel} * 100);
    ExactValue t = rounded(multiply(q, doubleNear25point4()), extended);
    t = rounded(multiply(t, value(100)), extended);
    ExactValue s = rounded(add(p, t), extended);
    s = rounded(multiply(s, extendedNear0point0001()), extended);
    return toDouble(s);
}

namespace {

class Pass {
public:
    Pass(std::map<std::string, std::string>& fields, char separator)
        : fields_(fields), separator_(separator) {}

    void run() {
        for (const char* output : {"Edit3", "Edit4", "Edit10", "Edit15", "Edit7"}) {
            fields_[output].clear();
            record_.steps.push_back(std::string("clear ") + output);
        }
        writeDiameter("Edit1", "ComboBox1", "ComboBox3", "Edit3");
        writeDiameter("Edit2", "ComboBox2", "ComboBox4", "Edit4");
        updateComparison();
    }

    PassRecord record_;

private:
    void write(const std::string& field, const std::string& text) {
        fields_[field] = text;
        record_.steps.push_back("write " + field + " " + text);
    }

    void colour(const char* name) { record_.steps.push_back(std::string("colour ") + name); }

    std::int32_t integer(const std::string& field) {
        const std::string& text = fields_[field];
        const auto read = readInteger(text);
        if (!read)
            fail("EConvertError", "'" + text + "' は整数ではありません");
        return *read;
    }

    ExactValue real(const std::string& field) {
        const std::string& text = fields_[field];
        const auto read = readReal(text, separator_);
        if (!read)
            fail("EConvertError", "'" + text + "' は浮動小数点数ではありません");
        return *read;
    }

    void writeDiameter(const char* width, const char* aspect, const char* wheel,
                       const char* output) {
        if (fields_[width].empty())
            return;
        const std::int32_t w = integer(width);
        const std::int32_t a = integer(aspect);
        const std::int32_t r = integer(wheel);
        write(output, writeReal(outerDiameter(w, a, r), separator_));
    }

    void writeCut(const char* output, const ExactValue& number, int decimals) {
        write(output, writeReal(number, separator_));
        write(output, cutDigits(fields_[output], decimals));
    }

    void writeActualValue(const char* reading, const char* output, const ExactValue& ratio) {
        ExactValue v = textProduct(fields_[reading], ratio, separator_);
        v = toDouble(rounded(add(v, doubleNear0point05()), extended));
        writeCut(output, v, 1);
    }

    void updateComparison() {
        if (fields_["Edit3"].empty() || fields_["Edit4"].empty())
            return;
        const ExactValue standard = toSingle(real("Edit3"));
        const ExactValue comparison = toSingle(real("Edit4"));
        const ExactValue ratio = toSingle(divide(comparison, standard));
        if (!fields_["Edit8"].empty())
            writeActualValue("Edit8", "Edit10", ratio);
        if (!fields_["Edit13"].empty()) {
            writeActualValue("Edit13", "Edit15", ratio);
            if (!fields_["Edit5"].empty()) {
                const ExactValue distance = toSingle(real("Edit15"));
                const ExactValue litres = toSingle(real("Edit5"));
                writeCut("Edit7", toDouble(divide(distance, litres)), 2);
            }
        }

        const ExactValue one = value(1);
        const bool larger = compare(ratio, one) >= 0;
        ExactValue x = rounded(larger ? subtract(ratio, one) : subtract(one, ratio), extended);
        x = rounded(add(x, doubleNear0point00005()), extended);
        x = rounded(multiply(x, value(100)), extended);
        const ExactValue percentage = toSingle(x);
        write("Edit6", writeReal(percentage, separator_));
        write("Edit6", "約 " + cutDigits(fields_["Edit6"], 2) +
                           (larger ? "%　大きいです" : "%　小さいです"));
        colour(larger ? "clBlue" : "clRed");

        if (compare(standard, comparison) == 0) {
            write("Edit6", "同じです");
            colour("clBlack");
            write("Edit10", fields_["Edit8"]);
            write("Edit15", fields_["Edit13"]);
        }
    }

    std::map<std::string, std::string>& fields_;
    char separator_;
};

} // namespace

PassRecord recalculate(std::map<std::string, std::string>& fields, char separator) {
    Pass pass(fields, separator);
    try {
        pass.run();
    } catch (const Failure& failure) {
        pass.record_.failure = failure;
    }
    return pass.record_;
}

} // namespace tavrino::exact
