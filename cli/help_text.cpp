#include "cli/help_text.h"

#include "cli/exit_status.h"
#include "cli/text_table.h"

#include <CLI/CLI.hpp>
#include <memory>

namespace tavrino::cli {

namespace {

// The parser's own formatter pads the option column by bytes, which pushes a description
// after Japanese names out of line; this one pads by terminal cells.
class JapaneseFormatter : public CLI::Formatter {
public:
    std::string make_option(const CLI::Option* option, bool positional) const override {
        std::string line = "  " + make_option_name(option, positional) + make_option_opts(option);
        const std::size_t width = displayWidth(line);
        if (width >= column_width_) {
            line += "\n" + std::string(column_width_, ' ');
        } else {
            line += std::string(column_width_ - width, ' ');
        }
        return line + make_option_desc(option) + "\n";
    }
};

} // namespace

void describeInJapanese(CLI::App& app) {
    const auto formatter = std::make_shared<JapaneseFormatter>();
    // "使い方: tavrino-cli [オプション] [標準タイヤ] [比較タイヤ]"
    formatter->label("Usage", "使い方");
    formatter->label("OPTIONS", "オプション");
    formatter->label("Positionals", "引数");
    formatter->label("TEXT", "値");
    formatter->label("REQUIRED", "必須");
    app.formatter(formatter);
    // The parser's own help flag sits in its English group; the tool adds its own.
    app.set_help_flag();
    app.option_defaults()->group("オプション");
    // "--batch=yes" is refused rather than read as a boolean.
    app.option_defaults()->disable_flag_override();
    app.footer(exitStatusHelp());
}

} // namespace tavrino::cli
