#pragma once

#include <exception>
#include <string>

namespace tavrino::cli {

// A batch line that the tool cannot take as a field set; it is answered as bad input and the
// batch goes on. The message is kept whole: it may quote a text with a NUL in it.
class BadLine : public std::exception {
public:
    explicit BadLine(std::string message) : message_(std::move(message)) {}

    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

} // namespace tavrino::cli
