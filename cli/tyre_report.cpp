#include "cli/tyre_report.h"

#include "calc/list_items.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"

#include <algorithm>
#include <ostream>
#include <regex>

namespace tavrino::cli {

using calc::Field;

namespace {

// Width / aspect ratio, then "R" (or "ZR", or "/") and the wheel size: "195/65R15". The width
// goes to the pass as typed, so it may be anything the width edit accepts.
void setTyre(calc::MemoryFieldSet& fields, const std::string& tyre, Field width, Field aspect,
             Field wheel) {
    static const std::regex form(R"(([^/]+)/([0-9]+) ?(?:[Zz]?[Rr]|/) ?([0-9]+))");
    std::smatch parts;
    if (!std::regex_match(tyre, parts, form)) {
        throw BadTyre("'" + tyre + "' はタイヤサイズではありません（例 195/65R15）");
    }
    const auto choose = [&](Field list, const std::string& text, const auto& items,
                            const char* caption) {
        if (std::find(items.begin(), items.end(), text) == items.end()) {
            throw BadTyre("'" + tyre + "' の" + caption + " " + text + " は選べません（" +
                          std::string(items.front()) + "〜" + std::string(items.back()) + "）");
        }
        fields.set(list, text);
    };
    fields.set(width, parts[1].str());
    choose(aspect, parts[2].str(), calc::aspectRatioItems, "偏平率");
    choose(wheel, parts[3].str(), calc::wheelSizeItems, "ホイールサイズ");
}

} // namespace

void printReport(const Comparison& comparison, std::ostream& out) {
    calc::MemoryFieldSet fields;
    setTyre(fields, comparison.standard, Field::Edit1, Field::ComboBox1, Field::ComboBox3);
    setTyre(fields, comparison.comparison, Field::Edit2, Field::ComboBox2, Field::ComboBox4);
    fields.set(Field::Edit8, comparison.speed);
    fields.set(Field::Edit13, comparison.distance);
    fields.set(Field::Edit5, comparison.litres);
    calc::Recalculate(fields);

    out << "標準タイヤ " << comparison.standard << "  タイヤ外径 " << fields.text(Field::Edit3)
        << '\n'
        << "比較タイヤ " << comparison.comparison << "  タイヤ外径 " << fields.text(Field::Edit4)
        << '\n'
        << "比較タイヤは標準タイヤに比べ " << fields.text(Field::Edit6) << '\n';
    if (!comparison.speed.empty()) {
        out << "時速(Km/h) 車のメーター " << comparison.speed << "  実際の数値 "
            << fields.text(Field::Edit10) << '\n';
    }
    if (!comparison.distance.empty()) {
        out << "距離(Km) 車のメーター " << comparison.distance << "  実際の数値 "
            << fields.text(Field::Edit15) << '\n';
    }
    if (!fields.text(Field::Edit7).empty()) {
        out << "給油量 " << comparison.litres << "（リットル）  燃費 " << fields.text(Field::Edit7)
            << "（Km/L）\n";
    }
}

} // namespace tavrino::cli
