#pragma once

namespace tavrino::ui {

// Gives screen readers the roles the window's parts play: the window is a window, the
// disclaimer panel a panel, and the bevels are decoration, without a name of their own.
void installAccessibleRoles();

} // namespace tavrino::ui
