#pragma once

namespace tavrino::ui {

// Gives screen readers the roles the window's parts play: the window is a window, the
// disclaimer panel a panel, the bevels are decoration, without a name of their own, and the
// results of a pass are told as a notification.
void installAccessibleRoles();

} // namespace tavrino::ui
