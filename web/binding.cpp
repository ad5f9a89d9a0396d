// What the page's script calls: one recalculation pass over the page's controls, the report of
// the 詳細 section, and the decimal separator the page takes from the browser or the address.
#include "calc/held_field_set.h"
#include "calc/recalculate.h"
#include "design/announcement.h"
#include "numtext/decimal_separator.h"
#include "web/caught.h"
#include "web/details.h"
#include "web/dom_field_set.h"

#include <emscripten/bind.h>
#include <string>

namespace {

using emscripten::val;
using namespace tavrino;
using web::caught;

// One pass: {value} with what to tell a screen reader (empty: nothing new), or {error} with
// the text of the error box. Every output shows its final text once, when the pass ends, also
// when an error ends it.
val recalculate() {
    static design::Announcements announcements;
    return caught([] {
        web::DomFieldSet controls;
        calc::HeldFieldSet fields(controls);
        try {
            calc::Recalculate(fields);
        } catch (...) {
            fields.show();
            throw;
        }
        return announcements.after(fields.show(), controls);
    });
}

val details() {
    return caught([] { return web::details(web::DomFieldSet()); });
}

void setDecimalSeparator(const std::string& separator) {
    numtext::setDecimalSeparator(separator.empty() ? '.' : separator.front());
}

} // namespace

EMSCRIPTEN_BINDINGS(tavrino) {
    emscripten::function("recalculate", &recalculate);
    emscripten::function("details", &details);
    emscripten::function("setDecimalSeparator", &setDecimalSeparator);
}
