#include "tyre/full_width.h"

#include "numtext/utf8.h"
#include "tyre/input_error.h"

namespace tavrino::tyre {

FoldedText foldFullWidth(std::string_view text, std::string_view what) {
    FoldedText folded;
    folded.text.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const numtext::utf8::Character character = numtext::utf8::decodeAt(text, at);
        if (character.fault) {
            throw InputError(std::string(what) + "に UTF-8 として読めないバイトがあります（" +
                             std::to_string(at + 1) + " バイト目）");
        }
        const char32_t point = character.point;
        const std::size_t length = character.length;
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
