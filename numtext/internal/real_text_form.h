#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrino::numtext {

// The parts of a real number text: blanks, sign, digits with one decimal separator, an
// optional exponent "E"/"e" with sign and digits, blanks. Shared by real text reading and by
// the text product's number parser, which differ only in how many exponent digits they take.
struct RealTextForm {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::int64_t exponent = 0;
};

enum class ExponentDigits {
    // Digits are taken while the exponent so far is below 500; a digit left over rejects the text.
    upTo500,
    // Every digit is taken; the exponent saturates far beyond any double or extended range.
    all,
};

// The parts of a text in these forms; no value for a text of another form.
std::optional<RealTextForm> scanRealText(std::string_view text, char separator,
                                         ExponentDigits exponentDigits);

} // namespace tavrino::numtext
