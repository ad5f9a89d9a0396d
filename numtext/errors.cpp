#include "numtext/errors.h"

#include "numtext/utf8.h"

namespace tavrino::numtext {

namespace {

std::string quoted(std::string_view text, std::string_view rest) {
    std::string message;
    message.reserve(text.size() + rest.size() + 2);
    message += '\'';
    message += text;
    message += '\'';
    message += rest;
    return message;
}

} // namespace

EConvertError EConvertError::notInteger(std::string_view text) {
    return EConvertError(quoted(text, " は整数ではありません"));
}

EConvertError EConvertError::notReal(std::string_view text) {
    return EConvertError(quoted(text, " は浮動小数点数ではありません"));
}

EVariantTypeCastError::EVariantTypeCastError()
    : Exception("String型から Double 型へのバリアント型変換はできません") {}

EVariantOverflowError::EVariantOverflowError()
    : Exception("String 型から Double 型へのバリアント型変換でのオーバーフローエラー") {}

EZeroDivide::EZeroDivide() : EMathError("0 による浮動小数点数除算") {}

EInvalidOp::EInvalidOp() : EMathError("不正な浮動小数点数演算命令") {}

EOverflow::EOverflow() : EMathError("浮動小数点数のオーバーフロー") {}

std::string displayText(std::string_view message) {
    std::string shown(message);
    if (message.empty())
        return shown;
    const std::size_t last = utf8::characterStart(message, message.size() - 1);
    // The error box closes a message with "." unless it already ends in "." or a character
    // that sorts below it (blank, "!", ",", "-" and the like).
    if (static_cast<unsigned char>(message[last]) > '.')
        shown += '.';
    return shown;
}

} // namespace tavrino::numtext
