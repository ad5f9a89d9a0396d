#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string_view>

namespace tavrino::cli {

// Splits a stream into lines of at most a fixed number of bytes. A longer line is passed over
// up to its newline without being held, so one line never takes more memory than the limit.
class LineReader {
public:
    struct Line {
        std::string_view text; // without its newline; empty for a line that is too long
        bool tooLong = false;
    };

    LineReader(std::istream& in, std::size_t limit);

    // The next line, valid until the next call; none at the end of the input. The last line
    // need not end in a newline.
    std::optional<Line> next();

private:
    std::istream& in_;
    std::size_t limit_;
    std::unique_ptr<char[]> buffer_; // limit_ bytes and the terminator getline writes
};

} // namespace tavrino::cli
