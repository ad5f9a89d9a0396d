#include "cli/utf8_check.h"

namespace tavrino::cli {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

// The well-formed sequences of RFC 3629: no overlong forms, no surrogates, nothing beyond
// U+10FFFF. The second byte carries those limits; the others only need to be continuations.
std::optional<Utf8Fault> findUtf8Fault(std::string_view text) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byteAt(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (isContinuation(lead))
            return Utf8Fault{i, "文字の先頭にない続きのバイトです"};
        if (lead < 0xC2 || lead > 0xF4)
            return Utf8Fault{i, "UTF-8 に現れないバイトです"};
        const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        for (std::size_t k = 1; k < length; ++k) {
            if (i + k >= text.size() || !isContinuation(byteAt(i + k)))
                return Utf8Fault{i, "文字が途中で切れています"};
        }
        const unsigned char second = byteAt(i + 1);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90))
            return Utf8Fault{i, "必要より長い符号化です"};
        if (lead == 0xED && second >= 0xA0)
            return Utf8Fault{i, "サロゲート（U+D800〜U+DFFF）の符号化です"};
        if (lead == 0xF4 && second >= 0x90)
            return Utf8Fault{i, "U+10FFFF を超える符号化です"};
        i += length;
    }
    return std::nullopt;
}

} // namespace tavrino::cli
