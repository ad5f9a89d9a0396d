#include "cli/line_reader.h"

#include <algorithm>
#include <cstring>

namespace tavrino::cli {

LineReader::LineReader(ReadSome read, std::size_t limit)
    : read_(std::move(read)), limit_(limit),
      buffer_(std::make_unique_for_overwrite<char[]>(limit + 1)) {}

bool LineReader::fill() {
    // Keep what is held at the front, so the rest of the buffer takes the next bytes.
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    if (ended_)
        return false;
    const std::size_t count = read_({buffer_.get() + end_, limit_ + 1 - end_});
    end_ += count;
    ended_ = count == 0;
    return !ended_;
}

std::optional<LineReader::Line> LineReader::next() {
    for (std::size_t searched = begin_;;) {
        char* const held = buffer_.get() + begin_;
        const auto newline = std::find(buffer_.get() + searched, buffer_.get() + end_, '\n');
        if (newline != buffer_.get() + end_) {
            const Line line{{held, static_cast<std::size_t>(newline - held)}, false};
            begin_ = static_cast<std::size_t>(newline - buffer_.get()) + 1;
            return line;
        }
        if (end_ - begin_ > limit_) {
            // No newline within the limit: pass over the rest of the line as it comes.
            for (;;) {
                begin_ = end_ = 0;
                if (!fill())
                    return Line{{}, true};
                const auto end = std::find(buffer_.get(), buffer_.get() + end_, '\n');
                if (end != buffer_.get() + end_) {
                    begin_ = static_cast<std::size_t>(end - buffer_.get()) + 1;
                    return Line{{}, true};
                }
            }
        }
        const std::size_t heldSize = end_ - begin_;
        if (!fill()) {
            if (heldSize == 0)
                return std::nullopt;
            begin_ = end_;
            return Line{{buffer_.get(), heldSize}, false}; // the last line, without a newline
        }
        searched = heldSize; // fill moved the held bytes to the front
    }
}

} // namespace tavrino::cli
