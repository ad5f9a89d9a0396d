#include "numtext/utf8.h"

namespace tavrino::numtext::utf8 {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

// The second byte carries the limits of the well-formed sequences (no overlong forms, no
// surrogates, nothing beyond U+10FFFF); the others need only be continuations.
Character decodeAt(std::string_view text, std::size_t at) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(at);
    if (lead < 0x80)
        return {lead, 1, std::nullopt};
    if (isContinuation(lead))
        return {0, 1, Fault::strayContinuation};
    if (lead < 0xC2 || lead > 0xF4)
        return {0, 1, Fault::notInUtf8};
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if (at + k >= text.size() || !isContinuation(byteAt(at + k)))
            return {0, 1, Fault::cutShort};
        point = (point << 6) | (byteAt(at + k) & 0x3F);
    }
    const unsigned char second = byteAt(at + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90))
        return {0, 1, Fault::overlong};
    if (lead == 0xED && second >= 0xA0)
        return {0, 1, Fault::surrogate};
    if (lead == 0xF4 && second >= 0x90)
        return {0, 1, Fault::beyondUnicode};
    return {point, length, std::nullopt};
}

std::size_t characterStart(std::string_view text, std::size_t at) {
    while (at > 0 && isContinuation(static_cast<unsigned char>(text[at])))
        --at;
    return at;
}

std::optional<FaultAt> findFault(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Character character = decodeAt(text, at);
        if (character.fault)
            return FaultAt{at, *character.fault};
        at += character.length;
    }
    return std::nullopt;
}

} // namespace tavrino::numtext::utf8
