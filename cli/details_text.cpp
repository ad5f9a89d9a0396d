#include "cli/details_text.h"

#include "cli/text_table.h"
#include "tyre/number_text.h"
#include "tyre/report_tables.h"

#include <ostream>

namespace tavrino::cli {

namespace {

// The table's rows in aligned columns; `more` rows continue it in the same columns.
std::string tableText(const tyre::ReportTable& table,
                      const std::vector<tyre::TableRow>& more = {}) {
    TextTable text(table.aligns);
    text.add(table.head);
    for (const tyre::TableRow& row : table.rows) {
        text.add(row);
    }
    for (const tyre::TableRow& row : more) {
        text.add(row);
    }
    return text.text();
}

} // namespace

void printDetails(const tyre::Report& report, std::ostream& out) {
    const tyre::ReportTables tables = tyre::reportTables(report);
    // The tyres follow the calculator's lines uncaptioned, their diameters' difference under them.
    out << '\n'
        << tableText(tables.tyres, tables.ratings) << "外径の差 "
        << tyre::withPercent(tables.tyres.rows[tables.diameter_row].back() + " mm",
                             tables.difference_percent)
        << '\n';
    for (const tyre::ReportTable& table : tables.sections) {
        out << '\n' << table.caption << '\n' << tableText(table);
    }
    out << "\n注意\n";
    if (report.warnings.empty()) {
        out << "なし\n";
    }
    for (const std::string& warning : report.warnings) {
        out << "・" << warning << '\n';
    }
}

void printAlternatives(const tyre::Size& standard, const tyre::FinderOptions& options,
                       const std::vector<tyre::Alternative>& found, std::ostream& out) {
    const auto [narrowest, widest] = tyre::finderWidths(standard, options);
    out << "標準タイヤ " << standard.normalised() << "  タイヤ外径 "
        << tyre::shortestText(tyre::geometryOf(standard).diameter_mm) << " mm\n"
        << "外径の差が ±" << tyre::shortestText(options.within_percent)
        << "% 以内で、車検の速度計検査（2007年1月1日以降に製作された車）に適合するサイズ（幅 "
        << narrowest << "〜" << widest
        << " mm）。\n1 インチ・2 インチ大きいホイールと同じホイールのサイズを先に、"
           "もっと大きいホイール、小さいホイールの順に、近い順に並べます（ホイールが 1 インチ大きい"
           "ごとに幅 +10 mm のサイズから 10 mm ずれるごとに、外径の差 1% と数えます）\n"
           "（幅 "
        << tyre::gridNarrowest << "〜" << tyre::gridWidest << " mm・偏平率 "
        << tyre::gridLowestAspect << "〜" << tyre::gridHighestAspect << "%・"
        << tyre::gridSmallestWheel << "〜" << tyre::gridLargestWheel
        << " インチの格子から探すので、販売されていないサイズも含みます）\n";
    if (const auto pressure = tyre::finderPressure(standard, options)) {
        out << "要る LI：空気圧 " << *pressure << " kPa で標準タイヤと同じ荷重を支える"
            << "ロードインデックス（標準＝JATMA、XL＝ETRTO の表）\n";
    }
    if (found.empty()) {
        out << "条件に合うサイズはありません\n";
        return;
    }
    out << tableText(tyre::alternativesTable(found));
}

} // namespace tavrino::cli
