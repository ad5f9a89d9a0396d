#pragma once

#include <iosfwd>
#include <stdexcept>

namespace tavrino::cli {

// Writing the results failed, on a full disk or to a reader that went away: the run ends.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws OutputError when a write to `out` has failed, naming the system's reason.
void requireWritten(const std::ostream& out);

} // namespace tavrino::cli
