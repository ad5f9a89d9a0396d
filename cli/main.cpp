// tavrino-cli: the tyre comparison from the command line: one comparison with an optional full
// report, the inch-up finder, or a batch of field sets in JSON Lines.
#include "cli/batch.h"
#include "cli/details_text.h"
#include "cli/report_json.h"
#include "cli/tyre_report.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "tyre/finder_options.h"
#include "tyre/input_error.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <tuple>

namespace {

using namespace tavrino;

// Options that only make sense with another one: refused rather than silently ignored.
void requireWith(const CLI::Option* option, bool present, const char* other) {
    if (option->count() > 0 && !present) {
        throw CLI::ValidationError(option->get_name(), std::string(other) + " と一緒に使います");
    }
}

void refuseWith(const CLI::Option* option, bool present, const char* other) {
    if (option->count() > 0 && present) {
        throw CLI::ValidationError(option->get_name(),
                                   std::string(other) + " とは一緒に使えません");
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tavrino: タイヤサイズの比較（外径、メーター補正、燃費、車検の速度計検査、"
                 "インチアップ候補）"};
    app.set_version_flag("--version", "tavrino-cli " TAVRINO_VERSION,
                         "バージョンを表示して終了する");
    bool batch = false, details = false, json = false;
    std::string separator, alternatives, within, wheels, widths, limit;
    cli::Comparison comparison;
    auto* batchOption =
        app.add_flag("--batch", batch,
                     "標準入力の 1 行ごとの JSON オブジェクト（コントロール名と文字列）を計算し、"
                     "1 行ごとに結果の JSON を書く");
    app.add_option("--decimal-separator", separator, "小数点の文字（既定はロケールから）")
        ->check([](const std::string& text) {
            return text.size() == 1 ? std::string() : std::string("1 文字で指定してください");
        });
    auto* standard =
        app.add_option("standard", comparison.standard,
                       "標準タイヤ（例 195/65R15、195/65R15 91H、２０５／５５Ｒ１６）");
    auto* other = app.add_option("comparison", comparison.comparison, "比較タイヤ（例 205/55R16）");
    auto* speed = app.add_option("--speed", comparison.speed, "車のメーターの時速 (Km/h)");
    auto* distance = app.add_option("--distance", comparison.distance, "車のメーターの距離 (Km)");
    auto* litres = app.add_option("--litres", comparison.litres, "給油量（リットル）");
    auto* detailsOption = app.add_flag(
        "--details", details,
        "続けて両タイヤの寸法、差、スピードメーター表、車検の速度計検査と UNECE R39 の判定、"
        "注意を表にする（例 tavrino-cli 195/65R15 205/55R16 --details）");
    auto* jsonOption = app.add_flag(
        "--json", json,
        "--details の内容（または --alternatives の一覧）を 1 つの JSON オブジェクトで書く"
        "（例 tavrino-cli 195/65R15 205/55R16 --details --json）");
    auto* alternativesOption =
        app.add_option("--alternatives", alternatives,
                       "標準タイヤと外径の近いサイズをメートル法の格子から探し、近い順に並べる"
                       "（例 tavrino-cli --alternatives 195/65R15）");
    auto* withinOption = app.add_option(
        "--within", within, "外径の差の許容 %、既定 3（例 --alternatives 195/65R15 --within 2）");
    auto* wheelsOption = app.add_option(
        "--wheels", wheels, "ホイール径を限る（例 --alternatives 195/65R15 --wheels 16,17）");
    auto* widthsOption = app.add_option(
        "--widths", widths, "タイヤ幅の範囲 mm（例 --alternatives 195/65R15 --widths 185-225）");
    auto* limitOption = app.add_option(
        "--limit", limit, "表示する件数、既定 20（例 --alternatives 195/65R15 --limit 5）");
    try {
        app.parse(argc, argv);
        const bool finding = alternativesOption->count() > 0;
        for (const CLI::Option* option : {withinOption, wheelsOption, widthsOption, limitOption}) {
            requireWith(option, finding, "--alternatives");
        }
        for (const CLI::Option* option :
             {standard, other, speed, distance, litres, detailsOption, batchOption}) {
            refuseWith(option, finding, "--alternatives");
        }
        for (const CLI::Option* option : {detailsOption, jsonOption}) {
            refuseWith(option, batch, "--batch");
        }
        for (const CLI::Option* option : {speed, distance, litres}) {
            refuseWith(option, json, "--json");
        }
        if (!batch && !finding && (standard->count() == 0 || other->count() == 0)) {
            throw CLI::RequiredError("標準タイヤと比較タイヤ（または --batch、--alternatives）");
        }
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }

    if (separator.empty()) {
        numtext::readDecimalSeparator();
    } else {
        numtext::setDecimalSeparator(separator.front());
    }
    if (batch) {
        return cli::runBatch(std::cin, std::cout);
    }
    std::string argument; // the argument being read, for the message of a bad one
    try {
        if (alternativesOption->count() > 0) {
            tyre::FinderOptions options;
            argument = "--alternatives";
            const tyre::Size size = tyre::parseSize(alternatives);
            argument = "--within";
            options.within_percent =
                within.empty() ? options.within_percent : tyre::parseTolerance(within);
            argument = "--wheels";
            options.wheels = wheelsOption->count() ? tyre::parseWheels(wheels) : options.wheels;
            argument = "--widths";
            if (widthsOption->count() > 0) {
                std::tie(options.narrowest_mm, options.widest_mm) = tyre::parseWidths(widths);
            }
            argument = "--limit";
            options.limit = limitOption->count() ? tyre::parseLimit(limit) : options.limit;
            const auto found = tyre::findAlternatives(size, options);
            if (json) {
                std::cout << cli::alternativesJson(size, found) << '\n';
            } else {
                cli::printAlternatives(size, options, found, std::cout);
            }
            return 0;
        }
        argument = "標準タイヤ";
        const tyre::Size standardSize = tyre::parseSize(comparison.standard);
        argument = "比較タイヤ";
        const tyre::Size comparisonSize = tyre::parseSize(comparison.comparison);
        if (json) {
            std::cout << cli::reportJson(tyre::compare(standardSize, comparisonSize)) << '\n';
            return 0;
        }
        cli::printReport(comparison, std::cout);
        if (details) {
            cli::printDetails(tyre::compare(standardSize, comparisonSize), std::cout);
        }
    } catch (const tyre::InputError& e) {
        std::cerr << "tavrino-cli: " << argument << ": " << e.what() << '\n';
        return 2;
    } catch (const cli::BadTyre& e) {
        std::cerr << "tavrino-cli: " << e.what() << '\n';
        return 2;
    } catch (const numtext::Exception& e) {
        std::cerr << "tavrino-cli: " << numtext::displayText(e.message()) << '\n';
        return 1;
    }
    return 0;
}
