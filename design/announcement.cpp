#include "design/announcement.h"

#include "design/layout.h"

#include <algorithm>
#include <array>

namespace tavrino::design {

namespace {

using calc::Field;

constexpr std::array actualValues = {Field::actualSpeed, Field::actualDistance, Field::fuelEconomy};

} // namespace

std::string Announcements::after(const calc::HeldFieldSet::Shown& shown,
                                 const calc::FieldSet& controls) {
    std::string news;
    bool first = true;
    const auto tell = [&](const std::string& item) {
        news += (first ? "" : "、") + item;
        first = false;
    };
    if (shown.messageWritten)
        tell(controls.text(Field::sizeMessage));
    for (const Field value : actualValues) {
        const bool changed =
            std::find(shown.changed.begin(), shown.changed.end(), value) != shown.changed.end();
        const std::string text = controls.text(value);
        if (changed && !text.empty())
            tell(spokenName(designOf(calc::fieldName(value))) + ' ' + text);
    }
    if (news.empty() || news == last_)
        return {};
    last_ = news;
    return news;
}

} // namespace tavrino::design
