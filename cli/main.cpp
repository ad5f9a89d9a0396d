// tavrino-cli: the tyre comparison from the command line: one comparison with an optional full
// report, the inch-up finder, or a batch of field sets in JSON Lines.
#include "cli/argument_errors.h"
#include "cli/batch.h"
#include "cli/details_text.h"
#include "cli/exit_status.h"
#include "cli/help_text.h"
#include "cli/output_error.h"
#include "cli/report_json.h"
#include "cli/tyre_report.h"
#include "cli/wheels_text.h"
#include "model/compare.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "tyre/finder_options.h"
#include "tyre/input_error.h"
#include "tyre/load_pressure.h"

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
                 "インチアップ候補）",
                 "tavrino-cli"};
    cli::describeInJapanese(app);
    bool help = false, version = false;
    app.add_flag("-h,--help", help, "この説明を表示して終了する");
    app.add_flag("--version", version, "バージョンを表示して終了する");
    // Unknown arguments are refused below, in Japanese like every other message.
    app.allow_extras();
    bool batch = false, details = false, json = false;
    std::string separator, alternatives, within, wheels, widths, limit;
    cli::Comparison comparison;
    auto* batchOption =
        app.add_flag("--batch", batch,
                     "標準入力の 1 行ごとの JSON オブジェクト（コントロール名と文字列）を計算し、"
                     "1 行ごとに結果の JSON を書く");
    // Any other character could also be part of a number text and change what is read.
    auto* separatorOption =
        app.add_option("--decimal-separator", separator,
                       "小数点の文字 . か ,（既定はロケールから）")
            ->check([](const std::string& text) {
                return text == "." || text == ","
                           ? std::string()
                           : "'" + text + "' は小数点に使えません（. か , を指定してください）";
            });
    auto* standard =
        app.add_option("標準タイヤ", comparison.standard,
                       "標準タイヤ（例 195/65R15、195/65R15 91H、145/80R12 80/78N LT、31x10.50R15、"
                       "２０５／５５Ｒ１６）");
    auto* other = app.add_option("比較タイヤ", comparison.comparison, "比較タイヤ（例 205/55R16）");
    auto* speed = app.add_option("--speed", comparison.speed, "車のメーターの時速 (Km/h)");
    auto* distance = app.add_option("--distance", comparison.distance, "車のメーターの距離 (Km)");
    auto* litres = app.add_option("--litres", comparison.litres,
                                  "給油量（リットル）。燃費には --distance も要る");
    auto* detailsOption = app.add_flag(
        "--details", details,
        "続けて両タイヤの寸法、差、スピードメーター表、車検の速度計検査と UNECE R39 の判定、"
        "注意を表にする（例 tavrino-cli 195/65R15 205/55R16 --details）");
    std::string pressureText;
    auto* pressureOption = app.add_option(
        "--pressure", pressureText,
        "車の指定空気圧 kPa（標準タイヤの）。両タイヤがこの空気圧で支える荷重と、比較タイヤに要る"
        "空気圧を詳細に出す。--alternatives となら、要る LI をこの空気圧で出す（XL でないタイヤは "
        "--load-table の表、XL は ETRTO XL の表。例 --pressure 230）");
    std::string loadTableText;
    auto* loadTableOption = app.add_option(
        "--load-table", loadTableText,
        "XL でないタイヤの空気圧表：jatma（日本のタイヤ、既定）か etrto（輸入タイヤ）。XL は"
        "どちらでも ETRTO XL の表（例 --pressure 200 --load-table etrto）");
    app.add_flag("--json", json,
                 "--details の内容（または --alternatives の一覧）を 1 つの JSON オブジェクトで書く"
                 "（例 tavrino-cli 195/65R15 205/55R16 --details --json）");
    auto* alternativesOption = app.add_option(
        "--alternatives", alternatives,
        "標準タイヤと外径の近いサイズをメートル法の格子から探す。タイヤ店が勧める順："
        "1 インチ・2 インチ大きいホイールと同じホイールを先に、もっと大きいホイール、"
        "小さいホイールは最後。その中では近い順（ホイールが 1 インチ大きいごとに幅 +10 mm の"
        "サイズから 10 mm ずれるごとに外径の差 1% と数える）。標準タイヤに LI があれば要る LI"
        "（標準/XL）も出す"
        "（例 tavrino-cli --alternatives '195/65R15 91H' --wheels 16,17,18）");
    auto* withinOption =
        app.add_option("--within", within,
                       "外径の差の許容 %（0 より大きく 20 まで、小数 2 桁まで）、既定 3（例 "
                       "--alternatives 195/65R15 --within 2）");
    auto* wheelsOption = app.add_option(
        "--wheels", wheels, "ホイール径を限る（例 --alternatives 195/65R15 --wheels 16,17）");
    auto* widthsOption = app.add_option(
        "--widths", widths,
        "タイヤ幅の範囲 mm、既定は標準タイヤの幅 ±30 mm（例 --alternatives 195/65R15 --widths "
        "185-255）");
    auto* limitOption = app.add_option(
        "--limit", limit, "表示する件数、既定 20（例 --alternatives 195/65R15 --limit 5）");
    cli::WheelArguments wheelArguments;
    auto* wheelOption = app.add_option(
        "--wheel", wheelArguments.wheel,
        "標準タイヤのホイール。リム幅・インセットの変化とタイヤの適用リム幅を出す（例 --wheel "
        "17x7J+48、8J アウトセット10）");
    auto* newWheelOption =
        app.add_option("--new-wheel", wheelArguments.new_wheel,
                       "比較タイヤのホイール。なければ --wheel と同じ（例 --new-wheel 18x8J+45）");
    auto* clearanceOption = app.add_option(
        "--clearance", wheelArguments.clearance,
        "今のタイヤの外側からフェンダーまでの隙間 mm、内側が正。比較タイヤのはみ出しと保安基準"
        "の判定を出す（例 --clearance 5）");
    const std::string usageHint = "\n使い方は tavrino-cli --help で表示します";
    const auto fail = [](const std::string& message, cli::ExitStatus status) {
        std::cout.flush(); // what was computed comes before the error, on a terminal too
        std::cerr << "tavrino-cli: " << message << '\n';
        return static_cast<int>(status);
    };
    std::string argument; // the argument being read, for the message of a bad one
    try {
        app.parse(argc, argv);
        if (help || version) {
            std::cout << (help ? app.help() : "tavrino-cli " TAVRINO_VERSION "\n");
            std::cout.flush();
            cli::requireWritten(std::cout);
            return static_cast<int>(cli::ExitStatus::done);
        }
        if (!app.remaining().empty()) {
            throw cli::ArgumentError("'" + app.remaining().front() + "' は使えない引数です");
        }
        const bool finding = alternativesOption->count() > 0;
        for (const CLI::Option* option : {withinOption, wheelsOption, widthsOption, limitOption}) {
            requireWith(option, finding, "--alternatives");
        }
        for (const CLI::Option* option : {newWheelOption, clearanceOption}) {
            requireWith(option, wheelOption->count() > 0, "--wheel");
        }
        requireWith(loadTableOption, pressureOption->count() > 0, "--pressure");
        for (const CLI::Option* option :
             {standard, other, speed, distance, litres, detailsOption, batchOption, wheelOption}) {
            refuseWith(option, finding, "--alternatives");
        }
        for (const CLI::Option* option : {speed, distance, litres}) {
            refuseWith(option, json, "--json");
        }
        if (batch) {
            // Everything but the separator belongs to a single comparison.
            for (const CLI::Option* option : app.get_options()) {
                if (option->count() > 0 && option != batchOption && option != separatorOption) {
                    const std::string name = option->nonpositional()
                                                 ? option->get_name()
                                                 : "'" + option->results().front() + "'";
                    throw cli::ArgumentError("--batch と " + name +
                                             " は一緒に使えません（--batch は標準入力の JSON "
                                             "Lines だけを読みます）");
                }
            }
        } else if (!finding && (standard->count() == 0 || other->count() == 0)) {
            throw cli::ArgumentError("標準タイヤと比較タイヤを指定してください（例 195/65R15 "
                                     "205/55R16。または --batch か --alternatives）");
        }

        if (separator.empty()) {
            numtext::readDecimalSeparator();
        } else {
            numtext::setDecimalSeparator(separator.front());
        }
        if (batch) {
            return static_cast<int>(cli::runBatch(cli::readStandardInput, std::cout));
        }
        if (finding) {
            tyre::FinderOptions options;
            argument = "--alternatives";
            const tyre::Size size = tyre::parseSize(alternatives);
            argument = "--within";
            options.within_percent =
                withinOption->count() ? tyre::parseTolerance(within) : options.within_percent;
            argument = "--wheels";
            options.wheels = wheelsOption->count() ? tyre::parseWheels(wheels) : options.wheels;
            argument = "--widths";
            if (widthsOption->count() > 0) {
                options.widths = tyre::parseWidths(widths);
            }
            argument = "--pressure";
            if (pressureOption->count() > 0) {
                options.pressure_kpa = tyre::parsePressure(pressureText);
            }
            argument = "--load-table";
            if (loadTableOption->count() > 0) {
                options.standard_load = tyre::parseStandardLoadTable(loadTableText);
            }
            argument = "--limit";
            options.limit = limitOption->count() ? tyre::parseLimit(limit) : options.limit;
            argument = "--pressure";
            const auto found = tyre::findAlternatives(size, options);
            if (json) {
                std::cout << cli::alternativesJson(size, found) << '\n';
            } else {
                cli::printAlternatives(size, options, found, std::cout);
            }
        } else {
            const model::Result result = model::compare(cli::requestOf(
                comparison, wheelArguments,
                pressureOption->count() ? std::optional(pressureText) : std::nullopt,
                loadTableOption->count() ? std::optional(loadTableText) : std::nullopt));
            cli::requireRead(result, wheelArguments, argument);
            const auto wheels = result.wheels ? std::optional(result.wheels->change) : std::nullopt;
            if (json) {
                std::cout << cli::reportJson(*result.report, wheels) << '\n';
            } else {
                cli::printReport(comparison, result, std::cout);
                if (details || pressureOption->count() > 0) {
                    cli::printDetails(*result.report, std::cout);
                }
                if (wheels) {
                    cli::printWheels(*wheels, std::cout);
                }
            }
        }
        std::cout.flush();
        cli::requireWritten(std::cout);
        return static_cast<int>(cli::ExitStatus::done);
    } catch (const CLI::ParseError& e) {
        return fail(cli::inJapanese(e) + usageHint, cli::ExitStatus::badArguments);
    } catch (const cli::ArgumentError& e) {
        return fail(e.what() + usageHint, cli::ExitStatus::badArguments);
    } catch (const tyre::InputError& e) {
        return fail(argument + ": " + e.what(), cli::ExitStatus::badArguments);
    } catch (const cli::BadTyre& e) {
        return fail(e.what(), cli::ExitStatus::badArguments);
    } catch (const cli::OutputError& e) {
        return fail(e.what(), cli::ExitStatus::cannotWrite);
    } catch (const cli::InputFailure& e) {
        return fail(e.what(), cli::ExitStatus::cannotRead);
    } catch (const numtext::Exception& e) {
        return fail(numtext::displayText(e.message()), cli::ExitStatus::passFailed);
    }
}
