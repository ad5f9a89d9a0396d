#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace tavrino::cli {

// Reads at most buffer.size() bytes into `buffer` and returns how many; 0 only at the end of
// the input. A failure to read is thrown.
using ReadSome = std::function<std::size_t(std::span<char> buffer)>;

// Splits an input into lines of at most a fixed number of bytes. A longer line is passed over
// up to its newline without being held, so one line never takes more memory than the limit.
class LineReader {
public:
    struct Line {
        std::string_view text; // without its newline; empty for a line that is too long
        bool tooLong = false;
    };

    LineReader(ReadSome read, std::size_t limit);

    // The next line, valid until the next call; none at the end of the input. The last line
    // need not end in a newline. A read fails only when no whole line is left in the buffer,
    // so every line read before a failure is returned first.
    std::optional<Line> next();

private:
    // Reads more after the bytes held; false at the end of the input.
    bool fill();

    ReadSome read_;
    std::size_t limit_;
    std::unique_ptr<char[]> buffer_; // limit_ bytes and one more, to tell a longer line
    std::size_t begin_ = 0;          // the bytes held but not yet returned: [begin_, end_)
    std::size_t end_ = 0;
    bool ended_ = false;
};

} // namespace tavrino::cli
