#include "cli/line_reader.h"

#include <istream>
#include <limits>

namespace tavrino::cli {

LineReader::LineReader(std::istream& in, std::size_t limit)
    : in_(in), limit_(limit), buffer_(std::make_unique_for_overwrite<char[]>(limit + 1)) {}

std::optional<LineReader::Line> LineReader::next() {
    in_.getline(buffer_.get(), static_cast<std::streamsize>(limit_ + 1));
    const auto count = static_cast<std::size_t>(in_.gcount());
    if (in_.eof()) {
        // The last line, without a newline; or nothing left at all.
        if (count == 0)
            return std::nullopt;
        return Line{{buffer_.get(), count}, false};
    }
    if (in_.fail()) {
        // limit_ bytes and no newline yet (or a read error, which the next read meets again).
        if (in_.bad())
            return std::nullopt;
        in_.clear();
        in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return Line{{}, true};
    }
    return Line{{buffer_.get(), count - 1}, false}; // getline counted the newline too
}

} // namespace tavrino::cli
