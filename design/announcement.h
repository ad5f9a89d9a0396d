#pragma once

#include "calc/held_field_set.h"

#include <string>

namespace tavrino::design {

// What a screen reader is told after a pass, in the window and on the page alike: the size
// message if the pass wrote it, and every actual value whose text changed and is not empty,
// named by its captions, joined by 「、」 ("約 0.41%　小さいです、実際の数値 時速(Km/h) 99.6").
// The same news twice in a row is told once.
class Announcements {
public:
    // The news of a pass once its writes are shown in the controls; empty for none.
    std::string after(const calc::HeldFieldSet::Shown& shown, const calc::FieldSet& controls);

private:
    std::string last_;
};

} // namespace tavrino::design
