#pragma once

#include "cli/exit_status.h"
#include "cli/standard_input.h"

#include <cstddef>
#include <iosfwd>

namespace tavrino::cli {

// A field set is at most a few hundred bytes; a line beyond this is answered as bad input.
inline constexpr std::size_t maxLineBytes = 1 << 20;

// Reads one JSON object of control texts per line and answers each with one JSON line of
// outputs (or of the error that ended the pass). A line that is not a field set gets an error
// line of its own and the batch goes on. Returns done, or passFailed when any line was bad;
// throws OutputError as soon as an answer cannot be written, and InputFailure when the input
// cannot be read, after answering every whole line read before.
ExitStatus runBatch(const ReadInput& read, std::ostream& out, std::size_t lineLimit = maxLineBytes);

} // namespace tavrino::cli
