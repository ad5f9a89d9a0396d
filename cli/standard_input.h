#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace tavrino::cli {

// What one read of an input gave: some bytes (none at its end), or the system's error.
struct ReadResult {
    std::size_t bytes = 0;
    int error = 0; // errno of a read that failed
};

// Reads at most buffer.size() bytes of an input into `buffer`.
using ReadInput = std::function<ReadResult(std::span<char> buffer)>;

// Standard input, read as it comes; a read that a signal interrupts is made again.
ReadResult readStandardInput(std::span<char> buffer);

// A text held in memory, read as an input (for a batch over a string).
ReadInput readText(std::string_view text);

// Reading the input failed: the run ends after answering every line read before.
class InputFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavrino::cli
