#include "numtext/real_writing.h"

#include "numtext/decimal_separator.h"
#include "numtext/internal/uint128.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace tavrino::numtext {

namespace {

constexpr std::uint64_t tenTo17 = 100'000'000'000'000'000;
constexpr std::uint64_t tenTo18 = 1'000'000'000'000'000'000;

constexpr std::array<Uint128, 23> powersOfTen = [] {
    std::array<Uint128, 23> powers{};
    Uint128 power = 1;
    for (auto& entry : powers) {
        entry = power;
        power = power * Uint128{10};
    }
    return powers;
}();

// A positive finite magnitude as 18 significant digits: digits in [10^17, 10^18), and the
// decimal exponent E with magnitude ≈ 0.d1d2...d18 × 10^E.
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;
};

// The exact binary value m × 2^e times 10^k is at most 127 bits wide for the magnitudes of
// everyday numbers (1E-5 up to 1E18), so the 18 digits come from one integer product, rounded
// to nearest with ties to even. Other magnitudes return false.
bool eighteenDigitsByInteger(double magnitude, EighteenDigits& result) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits); // std::bit_cast, which not every library has
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0)
        return false; // subnormal
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1}
                                                                                    << 52;
    const int binaryExponent = biased - 1075; // magnitude = significand × 2^binaryExponent

    // log10(2) ≈ 0.30103: a first guess of E that is at most one off.
    int exponent = ((binaryExponent + 53) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = 18 - exponent; // k
        if (scale < 0 || scale > 22)
            return false;
        const Uint128 scaled = Uint128{significand} * powersOfTen[static_cast<std::size_t>(scale)];
        Uint128 whole;
        Uint128 rest = 0;
        Uint128 half = 0;
        if (binaryExponent >= 0) {
            if (binaryExponent > 10)
                return false;
            whole = scaled << binaryExponent;
        } else {
            const int shift = -binaryExponent;
            if (shift > 126)
                return false;
            whole = scaled >> shift;
            rest = scaled & ((Uint128{1} << shift) - Uint128{1});
            half = Uint128{1} << (shift - 1);
        }
        if (whole >= tenTo18) {
            ++exponent;
            continue;
        }
        if (whole < tenTo17) {
            --exponent;
            continue;
        }
        std::uint64_t digits = whole.low();
        if (rest > half || (rest == half && half != Uint128{} && (digits & 1) != 0))
            ++digits;
        if (digits == tenTo18) {
            digits = tenTo17;
            ++exponent;
        }
        result = {digits, exponent};
        return true;
    }
    return false;
}

// Any magnitude: the exact 18 digits from the library's correctly rounded scientific format,
// "d.ddddddddddddddddde+XX".
EighteenDigits eighteenDigitsByText(double magnitude) {
    char text[32];
#if __cpp_lib_to_chars >= 201611L
    const char* end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17).ptr;
#else
    // A standard library without floating-point to_chars (WebAssembly's): the C library's
    // exact printf, whose decimal point there is always ".".
    const char* end = text + std::snprintf(text, sizeof text, "%.17e", magnitude);
#endif
    std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
    for (int i = 2; i < 19; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    const char* p = text + 20; // the exponent's sign
    const bool negative = *p == '-';
    int exponent = 0;
    for (++p; p < end; ++p)
        exponent = exponent * 10 + (*p - '0');
    return {digits, (negative ? -exponent : exponent) + 1};
}

} // namespace

std::string writeReal(double value) {
    if (value == 0) // either sign
        return "0";
    // The calculation never writes these (a step that would make one faults first); the
    // general format's own spelling keeps the text readable should one arrive.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const double magnitude = std::fabs(value);
    EighteenDigits exact;
    if (!eighteenDigitsByInteger(magnitude, exact))
        exact = eighteenDigitsByText(magnitude);

    // Down to 15 digits, half up on the 18: a 16th digit of 5 or more carries into the 15th,
    // and a carry out of the first digit leaves "1" with the exponent one higher.
    std::uint64_t kept = exact.digits / 1000;
    int exponent = exact.exponent;
    if (exact.digits / 100 % 10 >= 5)
        ++kept;
    if (kept == 1'000'000'000'000'000) {
        kept /= 10;
        ++exponent;
    }
    char digits[16];
    std::to_chars(digits, digits + sizeof digits, kept); // exactly 15 digits
    int count = 15;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    const char separator = decimalSeparator();
    std::string text;
    text.reserve(24);
    if (value < 0)
        text += '-';
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-exponent), '0');
            text.append(digits, static_cast<std::size_t>(count));
        } else if (count <= exponent) {
            text.append(digits, static_cast<std::size_t>(count));
            text.append(static_cast<std::size_t>(exponent - count), '0');
        } else {
            text.append(digits, static_cast<std::size_t>(exponent));
            text += separator;
            text.append(digits + exponent, static_cast<std::size_t>(count - exponent));
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        text += 'E';
        char exponentText[8];
        const auto end =
            std::to_chars(exponentText, exponentText + sizeof exponentText, exponent - 1);
        text.append(exponentText, end.ptr);
    }
    return text;
}

} // namespace tavrino::numtext
