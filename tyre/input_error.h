#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tavrino::tyre {

// A text a user gave (a size, a tolerance, a list of wheels) that cannot be read; the message
// says in Japanese which part is wrong.
class InputError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The text in quotes for a message, cut short so a huge input cannot flood the terminal, its
// control characters written out (\u0000).
std::string quoted(std::string_view text);

// The range a value must lie in, for a message: "（60〜126）".
std::string rangeText(int low, int high);

} // namespace tavrino::tyre
