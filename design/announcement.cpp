#include "design/announcement.h"

#include "design/layout.h"
#include "numtext/utf8.h"

#include <algorithm>
#include <array>

namespace tavrino::design {

namespace {

using calc::Field;

constexpr std::array actualValues = {Field::actualSpeed, Field::actualDistance, Field::fuelEconomy};

// A text is told whole up to this many bytes. A longer one (a reading pasted as a megabyte,
// which the pass writes back as it stands when the tyres are the same) is told by its two ends,
// so that a screen reader is not handed the whole text.
constexpr std::size_t toldWhole = 64;
constexpr std::size_t toldAtEachEnd = 24;

std::string told(const std::string& text) {
    if (text.size() <= toldWhole)
        return text;
    const std::size_t headEnd = numtext::utf8::characterStart(text, toldAtEachEnd);
    const std::size_t tailStart = numtext::utf8::characterStart(text, text.size() - toldAtEachEnd);
    return text.substr(0, headEnd) + "…" + text.substr(tailStart) + "（長いので途中を省きました）";
}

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
        tell(told(controls.text(Field::sizeMessage)));
    for (const Field value : actualValues) {
        const bool changed =
            std::find(shown.changed.begin(), shown.changed.end(), value) != shown.changed.end();
        const std::string text = controls.text(value);
        if (changed && !text.empty())
            tell(spokenName(designOf(calc::fieldName(value))) + ' ' + told(text));
    }
    if (news.empty() || news == last_)
        return {};
    last_ = news;
    return news;
}

} // namespace tavrino::design
