#include "design/window.h"

#include "design/layout.h"

#include <algorithm>

namespace tavrino::design {

Size startSize() {
    Size size{0, 0};
    for (const ControlDesign& control : mainWindowLayout()) {
        if (!control.parent.empty() || control.kind == ControlKind::Panel)
            continue;
        size.width = std::max(size.width, control.left + control.width);
        size.height = std::max(size.height, control.top + control.height);
    }
    return size;
}

} // namespace tavrino::design
