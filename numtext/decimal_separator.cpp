#include "numtext/decimal_separator.h"

#include "numtext/internal/locale_separator.h"

namespace tavrino::numtext {

namespace {

// Written only between passes, on the one thread that runs the calculator.
char separator = '.';

} // namespace

char decimalSeparator() noexcept {
    return separator;
}

void setDecimalSeparator(char newSeparator) noexcept {
    separator = newSeparator;
}

void readDecimalSeparator() {
    separator = localeDecimalSeparator();
}

} // namespace tavrino::numtext
