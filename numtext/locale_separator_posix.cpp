#include "numtext/internal/locale_separator.h"

#include <langinfo.h>
#include <locale.h>

namespace tavrino::numtext {

char localeDecimalSeparator() {
    // A locale object of our own, so the process-wide locale (and every other library's
    // number formatting) stays "C".
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    char found = '.';
    if (numeric != static_cast<locale_t>(0)) {
        const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
        // The first character; a separator that starts with a multibyte character (such as
        // U+066B) cannot stand in a number text of single bytes.
        if (radix != nullptr && radix[0] != '\0' && static_cast<unsigned char>(radix[0]) < 0x80)
            found = radix[0];
        freelocale(numeric);
    }
    return found;
}

} // namespace tavrino::numtext
