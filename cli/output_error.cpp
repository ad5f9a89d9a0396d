#include "cli/output_error.h"

#include "cli/system_error_text.h"

#include <cerrno>
#include <ostream>
#include <string>

namespace tavrino::cli {

void requireWritten(const std::ostream& out) {
    if (out)
        return;
    // The write that failed set errno; nothing since has touched the system.
    const int error = errno;
    std::string message = "結果を書き込めません";
    if (error != 0)
        message += "（" + systemErrorText(error) + "）";
    throw OutputError(message);
}

} // namespace tavrino::cli
