#pragma once

#include <string>
#include <string_view>

namespace tavrino::tyre {

// A text with the full-width forms a Japanese input method types ("１９５／６５Ｒ１５", the
// ideographic space) turned into their ASCII counterparts; every other character is kept.
struct FoldedText {
    std::string text;
    std::size_t characters = 0; // code points of the original text
};

// Throws InputError naming what the text is ("タイヤサイズ") and the byte where it stops being
// UTF-8; the text itself is not quoted, as it is no text.
FoldedText foldFullWidth(std::string_view text, std::string_view what);

} // namespace tavrino::tyre
