#include "cli/text_table.h"

#include "numtext/utf8.h"

#include <algorithm>

namespace tavrino::cli {

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const numtext::utf8::Character character = numtext::utf8::decodeAt(text, at);
        // From the CJK radicals on, through kana, ideographs and the full-width forms; a byte
        // that is no UTF-8 takes one cell.
        width += character.point >= 0x2E80 && character.point <= 0xFFEF ? 2 : 1;
        at += character.length;
    }
    return width;
}

std::string TextTable::text() const {
    std::vector<std::size_t> widths(aligns_.size(), 0);
    for (const auto& row : rows_) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], displayWidth(row[column]));
        }
    }
    std::string text;
    for (const auto& row : rows_) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            const std::string padding(widths[column] - displayWidth(row[column]), ' ');
            line += column == 0 ? "" : "  ";
            line += aligns_[column] == Align::Right ? padding + row[column] : row[column] + padding;
        }
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}

} // namespace tavrino::cli
