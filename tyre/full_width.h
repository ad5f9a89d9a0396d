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

// Throws InputError naming the byte where the text stops being UTF-8.
FoldedText foldFullWidth(std::string_view text);

} // namespace tavrino::tyre
