// What the page's script calls: one recalculation pass over the page's controls, and the
// decimal separator the page takes from the browser's locale or the address.
#include "calc/recalculate.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "web/dom_field_set.h"

#include <emscripten/bind.h>
#include <string>

namespace {

using emscripten::val;

// Runs one pass and returns the text the error box shows, or null when the pass ended
// normally. This is the page's one catch of the calculator's errors.
val recalculate() {
    tavrino::web::DomFieldSet fields;
    try {
        tavrino::calc::Recalculate(fields);
    } catch (const tavrino::numtext::Exception& error) {
        return val(tavrino::numtext::displayText(error.message()));
    } catch (...) {
        // Nothing but the calculator's own errors is expected; anything else is shown as an
        // error without a message rather than ending the page's module.
        return val(std::string());
    }
    return val::null();
}

void setDecimalSeparator(const std::string& separator) {
    tavrino::numtext::setDecimalSeparator(separator.empty() ? '.' : separator.front());
}

} // namespace

EMSCRIPTEN_BINDINGS(tavrino) {
    emscripten::function("recalculate", &recalculate);
    emscripten::function("setDecimalSeparator", &setDecimalSeparator);
}
