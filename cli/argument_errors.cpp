#include "cli/argument_errors.h"

#include <CLI/CLI.hpp>

namespace tavrino::cli {

// The parser names the option at the start of its English text. Unknown arguments and the
// required tyres are the tool's own checks, so only these errors are left to word here.
std::string inJapanese(const CLI::ParseError& error) {
    const std::string text = error.what();
    const std::string option = text.substr(0, text.find_first_of(": "));
    const std::string kind = error.get_name();
    if (kind == "ArgumentMismatch") {
        if (text.ends_with(" missing")) // "--speed: 1 required TEXT missing"
            return option + " の値がありません";
        if (text.ends_with(" flag override")) {
            // "batch was given a disallowed flag override": the name as typed, without dashes
            const std::string flag = (option.size() == 1 ? "-" : "--") + option;
            return flag + " は値を取りません（" + flag + " だけで指定します）";
        }
        return option + " は 1 度だけ指定できます"; // "--speed: At Most 1 required but ..."
    }
    if (kind == "ConversionError") {
        // "Could not convert: --limit = abc"
        constexpr std::string_view prefix = "Could not convert: ";
        const std::size_t equals = text.find(" = ");
        if (text.starts_with(prefix) && equals != std::string::npos) {
            return text.substr(prefix.size(), equals - prefix.size()) + " の値 '" +
                   text.substr(equals + 3) + "' を読めません";
        }
    }
    if (kind == "ValidationError")
        return text; // "--decimal-separator: " and the check's own Japanese text
    return "引数を読めません（" + text + "）";
}

} // namespace tavrino::cli
