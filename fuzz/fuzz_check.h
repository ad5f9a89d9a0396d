#pragma once

#include "numtext/errors.h"
#include "numtext/extended.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// A broken property ends the run at once, so libFuzzer keeps the input as a crash and the
// replay program fails its test.
namespace tavrino::fuzz {

[[noreturn]] inline void fail(std::string_view what, std::string_view detail = {}) {
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty())
        std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline bool isNegative(numtext::Extended value) {
    return (value.signAndExponent() & 0x8000) != 0;
}

inline void check(bool holds, std::string_view what, std::string_view detail = {}) {
    if (!holds)
        fail(what, detail);
}

// "'text' は…": a rejection names the whole text that was read.
inline void checkConvertError(const numtext::EConvertError& error,
                              const numtext::EConvertError& expected) {
    check(error.message() == expected.message(), "conversion error message",
          error.message() + " <> " + expected.message());
}

} // namespace tavrino::fuzz
