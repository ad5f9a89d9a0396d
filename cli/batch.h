#pragma once

#include <iosfwd>

namespace tavrino::cli {

// Reads one JSON object of control texts per line and answers each with one JSON line of
// outputs (or of the error that ended the pass). A line that is not a field set gets an error
// line of its own and the batch goes on. Returns 0, or 1 when any line was bad.
int runBatch(std::istream& in, std::ostream& out);

} // namespace tavrino::cli
