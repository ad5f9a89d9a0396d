#pragma once

#include "tyre/input_error.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace tavrino::tyre {

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A cursor over a folded text a user typed, with the errors that name the text as typed:
// "タイヤサイズ '195/65X15' の…".
class TextReader {
public:
    TextReader(std::string_view what, std::string_view original, std::string_view text)
        : what_(what), original_(original), text_(text) {}

    bool atEnd() const { return at_ >= text_.size(); }
    char peek(std::size_t ahead = 0) const {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }
    bool peekIs(char c) const { return upper(peek()) == c; }
    void skip(std::size_t count = 1) { at_ += count; }
    void skipBlanks() {
        while (peek() == ' ') {
            skip();
        }
    }
    // Whether the word ("LT", "XL" in either case, or "インセット") starts here.
    bool startsWith(std::string_view word) const {
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (upper(peek(i)) != word[i]) {
                return false;
            }
        }
        return true;
    }
    bool take(std::string_view word) {
        if (!startsWith(word)) {
            return false;
        }
        at_ += word.size();
        return true;
    }
    // The run of digits from here.
    std::string_view digits() {
        const std::size_t from = at_;
        while (isDigit(peek())) {
            skip();
        }
        return text_.substr(from, at_ - from);
    }
    // "7", "6.5", "114.3": digits with a decimal point only between digits.
    std::string_view decimal() {
        const std::size_t from = at_;
        if (!digits().empty() && peek() == '.' && isDigit(peek(1))) {
            skip();
            digits();
        }
        return text_.substr(from, at_ - from);
    }
    std::string_view rest() const { return text_.substr(std::min(at_, text_.size())); }
    // The rest up to the next blank.
    std::string_view word() const { return rest().substr(0, rest().find(' ')); }

    [[noreturn]] void fail(const std::string& what) const {
        throw InputError(std::string(what_) + " " + quoted(original_) + " の" + what);
    }

private:
    std::string_view what_;
    std::string_view original_;
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace tavrino::tyre
