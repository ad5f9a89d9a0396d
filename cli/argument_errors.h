#pragma once

#include <stdexcept>
#include <string>

namespace CLI {
class ParseError;
} // namespace CLI

namespace tavrino::cli {

// An argument the tool cannot take, found by the tool's own checks.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The argument parser's own errors in Japanese, naming the option concerned.
std::string inJapanese(const CLI::ParseError& error);

} // namespace tavrino::cli
