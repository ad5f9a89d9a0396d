#pragma once

#include <functional>
#include <string_view>

namespace tavrino::ui {

// The one place where errors end: runs the action and shows any error it raises in the
// error box. Every event handler and the window's creation run through it, so no error
// unwinds through Qt.
void guarded(const std::function<void()>& action);

// The error box: modal, the stop icon, one OK button, the application title as caption and
// the message closed by the "." rule.
void showError(std::string_view message);

// True while an error box is open: the window then takes no input by any route.
bool errorBoxOpen();

} // namespace tavrino::ui
