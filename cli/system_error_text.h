#pragma once

#include <string>

namespace tavrino::cli {

// The system's reason for a failed read or write, in Japanese, with the error's name kept for
// a search or a bug report: "ディスクに空きがありません [ENOSPC]". An error this table does not
// know is named by its number.
std::string systemErrorText(int error);

} // namespace tavrino::cli
