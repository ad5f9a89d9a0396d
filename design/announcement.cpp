#include "design/announcement.h"

#include "design/layout.h"
#include "numtext/utf8.h"

#include <algorithm>
#include <array>

namespace tavrino::design {

namespace {

using calc::Field;
using calc::fieldCount;

// The fields told after a pass, in calc::fieldTable's order of telling.
consteval auto toldFields() {
    constexpr std::size_t count = fieldCount - calc::rowsWith(&calc::FieldRow::told, 0);
    std::array<Field, count> fields{};
    for (const calc::FieldRow& row : calc::fieldTable) {
        if (row.told > 0)
            fields[row.told - 1] = row.field;
    }
    return fields;
}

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
    for (const Field field : toldFields()) {
        const std::string text = controls.text(field);
        if (field == Field::sizeMessage) {
            // The sentence speaks for itself, and again whenever a pass writes it.
            if (shown.messageWritten)
                tell(told(text));
            continue;
        }
        const bool changed =
            std::find(shown.changed.begin(), shown.changed.end(), field) != shown.changed.end();
        if (changed && !text.empty())
            tell(spokenName(designOf(calc::fieldName(field))) + ' ' + told(text));
    }
    if (news.empty() || news == last_)
        return {};
    last_ = news;
    return news;
}

} // namespace tavrino::design
