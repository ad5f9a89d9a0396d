#pragma once

#include "tyre/report_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrino::cli {

// Columns that line up in a terminal with Japanese captions, which take two cells a character.
class TextTable {
public:
    using Align = tyre::ReportTable::Align;

    explicit TextTable(std::vector<Align> aligns) : aligns_(std::move(aligns)) {}

    void add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

    // The rows, two blanks between columns, no blanks at a line's end.
    std::string text() const;

private:
    std::vector<Align> aligns_;
    std::vector<std::vector<std::string>> rows_;
};

// The terminal cells a UTF-8 text takes: two for CJK characters and full-width forms.
std::size_t displayWidth(std::string_view text);

} // namespace tavrino::cli
