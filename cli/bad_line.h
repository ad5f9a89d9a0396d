#pragma once

#include <stdexcept>

namespace tavrino::cli {

// A batch line that the tool cannot take as a field set; it is answered as bad input and the
// batch goes on.
class BadLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavrino::cli
