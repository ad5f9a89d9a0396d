#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// UTF-8 as the texts of this system hold it: the one decoder that the reading of sizes, the
// terminal's column widths, the batch's check of its lines and the cutting of long quotes use.
namespace tavrino::numtext::utf8 {

// Why a byte sequence is not well-formed UTF-8 (RFC 3629).
enum class Fault {
    strayContinuation, // a continuation byte where a character starts
    notInUtf8,         // 0xC0, 0xC1 or 0xF5 to 0xFF
    cutShort,          // fewer continuation bytes than the lead byte announces
    overlong,          // a longer form than the code point needs
    surrogate,         // U+D800 to U+DFFF
    beyondUnicode,     // above U+10FFFF
};

// The character that starts at a byte: its code point and length in bytes, or the fault (and
// a length of 1, to step over the byte).
struct Character {
    char32_t point = 0;
    std::size_t length = 1;
    std::optional<Fault> fault;
};

Character decodeAt(std::string_view text, std::size_t at);

// Where the character that holds the byte at `at` starts: back over continuation bytes.
std::size_t characterStart(std::string_view text, std::size_t at);

// The first byte where the text stops being well-formed, and why.
struct FaultAt {
    std::size_t offset;
    Fault fault;
};
std::optional<FaultAt> findFault(std::string_view text);

} // namespace tavrino::numtext::utf8
