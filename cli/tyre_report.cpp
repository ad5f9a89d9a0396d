#include "cli/tyre_report.h"

#include "calc/list_items.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "tyre/size.h"

#include <ostream>

namespace tavrino::cli {

using calc::Field;

namespace {

// The size as printed on a sidewall; its width goes to the pass as the width edit's text and
// its aspect ratio and wheel must be entries of the window's lists.
void setTyre(calc::MemoryFieldSet& fields, const std::string& text, Field width, Field aspect,
             Field wheel) {
    const tyre::Size size = tyre::parseSize(text);
    const auto choose = [&](Field list, int value, const char* caption) {
        const calc::ItemList items = *calc::listOf(list);
        const std::string item = std::to_string(value);
        if (!items.holds(item)) {
            throw BadTyre("'" + text + "' の" + caption + " " + item + " は選べません（" +
                          std::string(items.items.front()) + "〜" +
                          std::string(items.items.back()) + "）");
        }
        fields.set(list, item);
    };
    fields.set(width, std::to_string(size.width_mm));
    choose(aspect, size.aspect_percent, "偏平率");
    choose(wheel, size.wheel_inch, "ホイールサイズ");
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
    } else if (!comparison.litres.empty()) {
        // The fuel economy divides the actual distance, which only a trip-meter reading gives.
        out << "給油量 " << comparison.litres
            << "（リットル）  燃費は計算できません（--distance の距離がありません）\n";
    }
}

} // namespace tavrino::cli
