#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavrino::cli {

// Where a text stops being well-formed UTF-8, and why, for a message to the user.
struct Utf8Fault {
    std::size_t offset;  // of the byte that starts the broken sequence
    std::string problem; // "UTF-8 に現れないバイトです"
};

std::optional<Utf8Fault> findUtf8Fault(std::string_view text);

} // namespace tavrino::cli
