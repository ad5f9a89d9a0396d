#include "numtext/internal/locale_separator.h"

namespace tavrino::numtext {

// A platform without POSIX locales (or, in a browser, without a user's locale to ask).
char localeDecimalSeparator() {
    return '.';
}

} // namespace tavrino::numtext
