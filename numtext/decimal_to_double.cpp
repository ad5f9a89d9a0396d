#include "numtext/decimal_to_double.h"

#include <charconv>
#include <cmath>
#include <system_error>

#if TAVRINO_HAS_FAST_FLOAT
#include <fast_float/fast_float.h>
#endif

namespace tavrino::numtext {

#if __cpp_lib_to_chars >= 201611L
DecimalToDouble decimalToDoubleByFromChars(std::string_view plain) {
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return {error == std::errc(), value};
}
#endif

#if TAVRINO_HAS_FAST_FLOAT
// fast_float reports an overflow as an infinity with success and an underflow as a zero.
DecimalToDouble decimalToDoubleByFastFloat(std::string_view plain) {
    double value = 0;
    const auto result = fast_float::from_chars(plain.data(), plain.data() + plain.size(), value);
    return {result.ec == std::errc() && !std::isinf(value), value};
}
#endif

DecimalToDouble decimalToDouble(std::string_view plain) {
#if __cpp_lib_to_chars >= 201611L
    return decimalToDoubleByFromChars(plain);
#elif TAVRINO_HAS_FAST_FLOAT
    return decimalToDoubleByFastFloat(plain);
#else
#error "Tavrino needs floating-point std::from_chars or the fast_float library"
#endif
}

} // namespace tavrino::numtext
