#include "cli/exit_status.h"

namespace tavrino::cli {

std::string exitStatusHelp() {
    std::string text = "終了ステータス:";
    for (const auto& [status, meaning] : exitStatusMeanings) {
        text += "\n  " + std::to_string(static_cast<int>(status)) + "  " + std::string(meaning);
    }
    return text;
}

} // namespace tavrino::cli
