#include "cli/argument_errors.h"

#include <CLI/CLI.hpp>

namespace tavrino::cli {

// The parser names the option before ": " in its English text. Unknown arguments and the
// required tyres are the tool's own checks, so only these errors are left to word here.
std::string inJapanese(const CLI::ParseError& error) {
    const std::string text = error.what();
    const std::string option = text.substr(0, text.find(": "));
    if (error.get_name() == "ArgumentMismatch") {
        if (text.ends_with(" missing"))
            return option + " の値がありません";
        return option + " は 1 度だけ指定できます";
    }
    if (error.get_name() == "ValidationError")
        return text; // "--decimal-separator: " and the check's own Japanese text
    return "引数を読めません（" + text + "）";
}

} // namespace tavrino::cli
