#include "tyre/full_width.h"

#include "tyre/input_error.h"

namespace tavrino::tyre {

namespace {

// The length of the UTF-8 sequence that starts with this byte, or 0 if no sequence starts so.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

} // namespace

FoldedText foldFullWidth(std::string_view text, std::string_view what) {
    FoldedText folded;
    folded.text.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = sequenceLength(lead);
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = length != 0 && at + length <= text.size();
        for (std::size_t i = 1; valid && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            valid = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates are not UTF-8 either.
        valid = valid && !(length == 3 && point < 0x800) && !(length == 4 && point < 0x10000) &&
                !(point >= 0xD800 && point <= 0xDFFF) && point <= 0x10FFFF;
        if (!valid) {
            throw InputError(std::string(what) + "に UTF-8 として読めないバイトがあります（" +
                             std::to_string(at + 1) + " バイト目）");
        }
        if (point >= 0xFF01 && point <= 0xFF5E) { // full-width ASCII: "１", "／", "Ｒ", "（"
            folded.text += static_cast<char>(point - 0xFF01 + 0x21);
        } else if (point == 0x3000) { // ideographic space
            folded.text += ' ';
        } else {
            folded.text.append(text.substr(at, length));
        }
        ++folded.characters;
        at += length;
    }
    return folded;
}

} // namespace tavrino::tyre
