#include "model/candidates.h"

#include "tyre/number_text.h"
#include "tyre/verdict_text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace tavrino::model {

namespace {

const std::string none = "－";

std::string orNone(const std::string& text) {
    return text.empty() ? none : text;
}

std::string verdictText(const std::optional<Verdict>& verdict) {
    return verdict ? verdict->text : none;
}

} // namespace

tyre::ReportTable candidatesTable(const std::vector<Result>& comparisons) {
    using Align = tyre::ReportTable::Align;
    tyre::ReportTable table{"候補の比較", {Align::Left}, {""}, {}};
    for (std::size_t i = 0; i < comparisons.size(); ++i) {
        const Result& each = comparisons[i];
        table.aligns.push_back(Align::Right);
        table.head.push_back(each.comparison ? each.comparison->normalised()
                                             : "比較タイヤ " + std::to_string(i + 1));
    }
    const auto row = [&](const std::string& heading,
                         const std::function<std::string(const Result&)>& cell) {
        tyre::TableRow cells{heading};
        for (const Result& each : comparisons) {
            cells.push_back(each.comparison ? cell(each) : none);
        }
        table.rows.push_back(cells);
    };
    row("外径 (mm)",
        [](const Result& r) { return orNone(r.figures[calc::Field::comparisonDiameter]); });
    row("標準タイヤに比べ",
        [](const Result& r) { return orNone(r.figures[calc::Field::sizeMessage]); });
    row("実際の速度 (km/h)",
        [](const Result& r) { return orNone(r.figures[calc::Field::actualSpeed]); });
    row("車検の速度計検査", [](const Result& r) { return verdictText(r.inspection); });
    row("負荷能力", [](const Result& r) { return verdictText(r.load); });
    const bool wheels = std::any_of(comparisons.begin(), comparisons.end(),
                                    [](const Result& r) { return r.wheels.has_value(); });
    if (wheels) {
        row("適用リム幅", [](const Result& r) {
            if (!r.wheels || !r.wheels->change.comparison.rim_approved) {
                return none;
            }
            return std::string(*r.wheels->change.comparison.rim_approved ? "範囲内" : "範囲外");
        });
        row("フェンダーからのはみ出し", [](const Result& r) {
            if (!r.wheels || !r.wheels->change.protrusion) {
                return none;
            }
            const tyre::Protrusion& p = *r.wheels->change.protrusion;
            const std::string mm = tyre::fixedText(std::abs(p.tyre_mm), 1) + " mm " +
                                   (p.tyre_mm > 0 ? "はみ出し" : "内側");
            return p.pass ? mm + "（" + tyre::passText(*p.pass) + "）" : mm;
        });
    }
    return table;
}

} // namespace tavrino::model
