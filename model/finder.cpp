#include "model/finder.h"

#include "tyre/geometry.h"
#include "tyre/input_error.h"
#include "tyre/japan_inspection.h"
#include "tyre/load_pressure.h"
#include "tyre/number_text.h"
#include "tyre/verdict_text.h"

#include <algorithm>

namespace tavrino::model {

namespace {

// What every list of the finder holds, "外径の差が ±3% 以内で、…に適合するサイズ".
std::string condition(double withinPercent) {
    return "外径の差が ±" + tyre::shortestText(withinPercent) + "% 以内で、車検の速度計検査（" +
           tyre::vehiclesMadeText(tyre::madeFromText()) + "）に" + tyre::passText(true) +
           "するサイズ";
}

std::string diameterText(const tyre::Size& size) {
    return tyre::shortestText(tyre::geometryOf(size).diameter_mm) + " mm";
}

// The inch-up table's wheels and widths: from a little narrower than the standard tyre to a
// good deal wider (a larger wheel takes a wider, lower tyre), a few sizes a wheel.
constexpr int narrowerMm = 10, widerMm = 50;
constexpr std::size_t sizesPerWheel = 5;

// What the needed load indices' column means, or nothing when the standard tyre has none.
std::string neededLoadText(const tyre::Size& standard, const tyre::FinderOptions& options) {
    const auto pressure = tyre::finderPressure(standard, options);
    if (!pressure) {
        return "";
    }
    const char* standardLoad =
        options.standard_load == tyre::LoadTable::EtrtoStandardLoad ? "ETRTO" : "JATMA";
    return "要る LI：空気圧 " + std::to_string(*pressure) +
           " kPa で標準タイヤと同じ荷重を支えるロードインデックス（標準＝" + standardLoad +
           "、XL＝ETRTO の表）";
}

} // namespace

std::string finderHeading(const tyre::Size& standard, const tyre::FinderOptions& options) {
    const auto [narrowest, widest] = tyre::finderWidths(standard, options);
    std::string heading =
        "標準タイヤ " + standard.normalised() + "  タイヤ外径 " + diameterText(standard) + "\n" +
        condition(options.within_percent) + "（幅 " + std::to_string(narrowest) + "〜" +
        std::to_string(widest) +
        " mm）。\n1 インチ・2 インチ大きいホイールと同じホイールのサイズを先に、"
        "もっと大きいホイール、小さいホイールの順に、近い順に並べます（ホイールが 1 インチ大きい"
        "ごとに幅 +10 mm のサイズから 10 mm ずれるごとに、外径の差 1% と数えます）\n"
        "（幅 " +
        std::to_string(tyre::gridNarrowest) + "〜" + std::to_string(tyre::gridWidest) +
        " mm・偏平率 " + std::to_string(tyre::gridLowestAspect) + "〜" +
        std::to_string(tyre::gridHighestAspect) + "%・" + std::to_string(tyre::gridSmallestWheel) +
        "〜" + std::to_string(tyre::gridLargestWheel) +
        " インチの格子から探すので、販売されていないサイズも含みます）\n";
    if (const std::string needed = neededLoadText(standard, options); !needed.empty()) {
        heading += needed + "\n";
    }
    return heading;
}

std::string nothingFound() {
    return "条件に合うサイズはありません";
}

Found find(const tyre::Size& standard, const tyre::FinderOptions& options) {
    Found found;
    found.alternatives = tyre::findAlternatives(standard, options);
    found.table = tyre::alternativesTable(found.alternatives);
    found.heading = finderHeading(standard, options);
    return found;
}

InchUp inchUp(const std::string& standardText, std::optional<int> pressureKpa,
              tyre::LoadTable standardLoad) {
    const tyre::Size standard = tyre::parseSize(standardText);
    tyre::FinderOptions options;
    options.standard_load = standardLoad;
    if (pressureKpa) {
        try {
            tyre::placardTable(standard, *pressureKpa, standardLoad);
            options.pressure_kpa = pressureKpa;
        } catch (const tyre::InputError&) {
            // The form says what is wrong with the pressure; the finder keeps the reference.
        }
    }
    const int width = static_cast<int>(standard.width_mm);
    options.widths = {std::clamp(width - narrowerMm, tyre::gridNarrowest, tyre::gridWidest),
                      std::clamp(width + widerMm, tyre::gridNarrowest, tyre::gridWidest)};
    options.limit = sizesPerWheel;
    InchUp found;
    found.heading = standard.normalised() + "（外径 " + diameterText(standard) + "）と" +
                    condition(options.within_percent) +
                    "。寸法から探すので、販売されていないサイズも含みます。";
    if (const std::string needed = neededLoadText(standard, options); !needed.empty()) {
        found.heading += needed + "。";
    }
    // The shop's order: one and two inches up first, then the same wheel, then three up.
    for (const int up : {1, 2, 0, 3}) {
        const int wheel = standard.wheel_inch + up;
        if (wheel < tyre::gridSmallestWheel || wheel > tyre::gridLargestWheel) {
            continue;
        }
        options.wheels = {wheel};
        const std::string inches = std::to_string(wheel) + " インチ";
        tyre::ReportTable table =
            tyre::alternativesTable(tyre::findAlternatives(standard, options));
        table.caption = inches;
        found.wheels.push_back({wheel, table, inches + ": " + nothingFound() + "。"});
    }
    return found;
}

} // namespace tavrino::model
