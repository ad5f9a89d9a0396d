#pragma once

#include "numtext/decimal_separator.h"

// Sets the decimal separator for one scope and puts back the one it found.
namespace tavrino::testing {

class SeparatorScope {
public:
    explicit SeparatorScope(char separator) : saved_(numtext::decimalSeparator()) {
        numtext::setDecimalSeparator(separator);
    }
    ~SeparatorScope() { numtext::setDecimalSeparator(saved_); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    char saved_;
};

} // namespace tavrino::testing
