#include "numtext/errors.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <type_traits>

namespace tavrino::numtext {
namespace {

TEST(Errors, KindsAndMessages) {
    struct Case {
        const Exception& error;
        std::string_view className;
        std::string_view message;
    };
    const Case cases[] = {
        {EConvertError::notInteger("abc"), "EConvertError", "'abc' は整数ではありません"},
        {EConvertError::notReal("1,5"), "EConvertError", "'1,5' は浮動小数点数ではありません"},
        {EVariantTypeCastError(), "EVariantTypeCastError",
         "String型から Double 型へのバリアント型変換はできません"},
        {EVariantOverflowError(), "EVariantOverflowError",
         "String 型から Double 型へのバリアント型変換でのオーバーフローエラー"},
        {EZeroDivide(), "EZeroDivide", "0 による浮動小数点数除算"},
        {EInvalidOp(), "EInvalidOp", "不正な浮動小数点数演算命令"},
        {EOverflow(), "EOverflow", "浮動小数点数のオーバーフロー"},
    };
    for (const auto& [error, className, message] : cases) {
        SCOPED_TRACE(std::string(className));
        EXPECT_EQ(error.className(), className);
        EXPECT_EQ(error.message(), message);
        EXPECT_EQ(std::string_view(error.what()), message);
    }
}

// The arithmetic faults share the math error kind; every error is an Exception, which each
// front end catches in one place.
static_assert(std::is_base_of_v<EMathError, EZeroDivide>);
static_assert(std::is_base_of_v<EMathError, EInvalidOp>);
static_assert(std::is_base_of_v<EMathError, EOverflow>);
static_assert(!std::is_base_of_v<EMathError, EVariantOverflowError>);
static_assert(std::is_base_of_v<Exception, EVariantOverflowError>);
static_assert(std::is_base_of_v<Exception, EVariantTypeCastError>);
static_assert(std::is_base_of_v<Exception, EConvertError>);
static_assert(std::is_base_of_v<Exception, EMathError>);

TEST(Errors, MessageKeepsALongTextWhole) {
    const std::string text(5000, '9');
    EXPECT_EQ(EConvertError::notReal(text).message(),
              "'" + text + "' は浮動小数点数ではありません");
}

TEST(DisplayText, AddsAPointAfterACharacterAboveThePoint) {
    struct Case {
        std::string_view message;
        std::string_view shown;
    };
    const Case cases[] = {
        {"'abc' は整数ではありません", "'abc' は整数ではありません."},
        {"CTRL-C", "CTRL-C."},
        {"終わりました。", "終わりました。."},
        {"abc", "abc."},
        {"x0", "x0."},
        {"a/", "a/."},
        {"done.", "done."},
        {"a-", "a-"},
        {"stop ", "stop "},
        {"stop!", "stop!"},
        {"", ""},
        {"\xC3\xA9", "\xC3\xA9."}, // "é", two bytes
    };
    for (const auto& [message, shown] : cases) {
        SCOPED_TRACE(std::string(message));
        EXPECT_EQ(displayText(message), shown);
    }
}

} // namespace
} // namespace tavrino::numtext
