#include "cli/utf8_check.h"

#include "numtext/utf8.h"

namespace tavrino::cli {

namespace {

std::string problemText(numtext::utf8::Fault fault) {
    using enum numtext::utf8::Fault;
    switch (fault) {
    case strayContinuation:
        return "文字の先頭にない続きのバイトです";
    case notInUtf8:
        return "UTF-8 に現れないバイトです";
    case cutShort:
        return "文字が途中で切れています";
    case overlong:
        return "必要より長い符号化です";
    case surrogate:
        return "サロゲート（U+D800〜U+DFFF）の符号化です";
    case beyondUnicode:
        return "U+10FFFF を超える符号化です";
    }
    return {};
}

} // namespace

std::optional<Utf8Fault> findUtf8Fault(std::string_view text) {
    if (const auto fault = numtext::utf8::findFault(text))
        return Utf8Fault{fault->offset, problemText(fault->fault)};
    return std::nullopt;
}

} // namespace tavrino::cli
