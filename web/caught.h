#pragma once

#include "numtext/errors.h"
#include "tyre/input_error.h"

#include <emscripten/val.h>
#include <string>

namespace tavrino::web {

// The pages' one catch: runs the action and returns {value} with what it gave, or {error} with
// the text the page shows for the error that ended it.
template <typename Action> emscripten::val caught(Action action) {
    emscripten::val outcome = emscripten::val::object();
    try {
        outcome.set("value", action());
    } catch (const numtext::Exception& error) {
        outcome.set("error", numtext::displayText(error.message()));
    } catch (const tyre::InputError& error) {
        outcome.set("error", std::string(error.what()));
    } catch (...) {
        // Nothing else is expected; anything else shows as an error without a message rather
        // than ending the page's module.
        outcome.set("error", std::string());
    }
    return outcome;
}

} // namespace tavrino::web
