#pragma once

#include <exception>
#include <string>
#include <string_view>

// The error kinds of the calculator. Each carries its message as stored (UTF-8); the error
// display adds the closing "." (see displayText). className() names the kind for tools
// that report it.
namespace tavrino::numtext {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    virtual const char* className() const noexcept { return "Exception"; }

private:
    std::string message_;
};

// A text that is not an integer or not a real.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "EConvertError"; }

    static EConvertError notInteger(std::string_view text);
    static EConvertError notReal(std::string_view text);
};

// A meter reading that holds no number.
class EVariantTypeCastError : public Exception {
public:
    EVariantTypeCastError();
    const char* className() const noexcept override { return "EVariantTypeCastError"; }
};

// A meter reading that is a number beyond the double range which no reading accepts.
class EVariantOverflowError : public Exception {
public:
    EVariantOverflowError();
    const char* className() const noexcept override { return "EVariantOverflowError"; }
};

// Arithmetic faults: the three unmasked conditions of the floating-point environment.
class EMathError : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "EMathError"; }
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
    const char* className() const noexcept override { return "EZeroDivide"; }
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
    const char* className() const noexcept override { return "EInvalidOp"; }
};

class EOverflow : public EMathError {
public:
    EOverflow();
    const char* className() const noexcept override { return "EOverflow"; }
};

// The text an error box shows: the message with "." appended when its last character
// sorts above "." (any letter, digit or multibyte character, "。" included).
std::string displayText(std::string_view message);

} // namespace tavrino::numtext
