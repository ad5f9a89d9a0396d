#pragma once

#include "tyre/input_error.h"

#include <CLI/CLI.hpp>
#include <stdexcept>
#include <string>
#include <utility>

namespace tavrino::cli {

// A value an option cannot take, in the words of its reader after the option's name as the parser
// knows it: "--within: 許容差 'abc' は数ではありません（…）". The option itself was right, so no
// pointer to --help follows.
class ValueError : public std::runtime_error {
public:
    ValueError(const CLI::Option& option, const std::string& reason)
        : std::runtime_error(option.get_name() + ": " + reason) {}
};

// Runs `check`, which reads what was given for `option` (alone or against the tyres), and tells
// the tyre::InputError it throws as the option's.
template <typename Check> decltype(auto) asValueOf(const CLI::Option& option, Check&& check) {
    try {
        return std::forward<Check>(check)();
    } catch (const tyre::InputError& error) {
        throw ValueError(option, error.what());
    }
}

// Makes the parser read `option`'s text with `read` (a reader of tyre/, such as tyre::parseSize)
// into `value` as it takes the option, so that what follows has the value, not the text.
template <typename T, typename Read>
CLI::Option* readInto(CLI::Option* option, T& value, Read read) {
    return option->check([option, &value, read](const std::string& text) {
        asValueOf(*option, [&] { value = read(text); });
        return std::string();
    });
}

} // namespace tavrino::cli
