#include "cli/standard_input.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace tavrino::cli {

ReadResult readStandardInput(std::span<char> buffer) {
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (count >= 0)
            return {static_cast<std::size_t>(count), 0};
        if (errno != EINTR)
            return {0, errno};
    }
}

ReadInput readText(std::string_view text) {
    return [text](std::span<char> buffer) mutable {
        const std::size_t count = std::min(buffer.size(), text.size());
        std::copy_n(text.begin(), count, buffer.begin());
        text.remove_prefix(count);
        return ReadResult{count, 0};
    };
}

} // namespace tavrino::cli
