// tavrino-cli: the tyre comparison from the command line: one comparison with an optional full
// report, the inch-up finder, or a batch of field sets in JSON Lines.
#include "cli/argument_errors.h"
#include "cli/batch.h"
#include "cli/details_text.h"
#include "cli/exit_status.h"
#include "cli/help_text.h"
#include "cli/option_value.h"
#include "cli/output_error.h"
#include "cli/report_json.h"
#include "cli/tyre_report.h"
#include "cli/wheels_text.h"
#include "model/compare.h"
#include "model/finder.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "tyre/finder_options.h"
#include "tyre/load_pressure.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

namespace {

using namespace tavrino;

// What the command line asks for. The comparison's texts go to the model, which reads them; the
// finder's own the parser reads with their readers of tyre/ as it takes each option
// (cli::readInto). Either way a text that cannot be read is refused under its option's name.
struct Request {
    bool help = false, version = false, batch = false, details = false, json = false;
    std::string separator;
    cli::Comparison comparison;
    cli::WheelArguments wheels;
    std::optional<std::string> pressure, loadTable;
    std::optional<tyre::Size> finding; // --alternatives
    tyre::FinderOptions finder;
    // The finder's texts as the parser holds them.
    struct {
        std::string finding, within, wheels, widths, limit;
    } text;
};

// The option that gives each input the model reads, to name it in the model's error.
using InputOptions = std::map<model::Input, const CLI::Option*>;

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

// The options in the order --help lists them, each with what it reads into.
InputOptions declareOptions(CLI::App& app, Request& r) {
    InputOptions inputs;
    app.add_flag("-h,--help", r.help, "この説明を表示して終了する");
    app.add_flag("--version", r.version, "バージョンを表示して終了する");
    app.add_flag("--batch", r.batch,
                 "標準入力の 1 行ごとの JSON オブジェクト（コントロール名と文字列）を計算し、"
                 "1 行ごとに結果の JSON を書く");
    // Any other character could also be part of a number text and change what is read. It is
    // set as the option is taken, before the options declared after it read their numbers with
    // it ("--within 2,5"); the locale's is set before the parse.
    app.add_option("--decimal-separator", r.separator, "小数点の文字 . か ,（既定はロケールから）")
        ->check([](const std::string& text) {
            if (text != "." && text != ",") {
                return "'" + text + "' は小数点に使えません（. か , を指定してください）";
            }
            numtext::setDecimalSeparator(text.front());
            return std::string();
        });
    inputs[model::Input::standard] =
        app.add_option("標準タイヤ", r.comparison.standard,
                       "標準タイヤ（例 195/65R15、195/65R15 91H、145/80R12 80/78N LT、31x10.50R15、"
                       "２０５／５５Ｒ１６）");
    inputs[model::Input::comparison] =
        app.add_option("比較タイヤ", r.comparison.comparison, "比較タイヤ（例 205/55R16）");
    app.add_option("--speed", r.comparison.speed, "車のメーターの時速 (Km/h)");
    app.add_option("--distance", r.comparison.distance, "車のメーターの距離 (Km)");
    app.add_option("--litres", r.comparison.litres,
                   "給油量（リットル）。燃費には --distance も要る");
    app.add_flag(
        "--details", r.details,
        "続けて両タイヤの寸法、差、スピードメーター表、車検の速度計検査と UNECE R39 の判定、"
        "注意を表にする（例 tavrino-cli 195/65R15 205/55R16 --details）");
    // Read by the model in a comparison, and by the finder (listAlternatives).
    inputs[model::Input::pressure] = app.add_option(
        "--pressure", r.pressure,
        "車の指定空気圧 kPa（標準タイヤの）。両タイヤがこの空気圧で支える荷重と、比較タイヤに要る"
        "空気圧を詳細に出す。--alternatives となら、要る LI をこの空気圧で出す（XL でないタイヤは "
        "--load-table の表、XL は ETRTO XL の表。例 --pressure 230）");
    inputs[model::Input::loadTable] = app.add_option(
        "--load-table", r.loadTable,
        "XL でないタイヤの空気圧表：jatma（日本のタイヤ、既定）か etrto（輸入タイヤ）。XL は"
        "どちらでも ETRTO XL の表（例 --pressure 200 --load-table etrto）");
    app.add_flag("--json", r.json,
                 "--details の内容（または --alternatives の一覧）を 1 つの JSON オブジェクトで書く"
                 "（例 tavrino-cli 195/65R15 205/55R16 --details --json）");
    cli::readInto(
        app.add_option(
            "--alternatives", r.text.finding,
            "標準タイヤと外径の近いサイズをメートル法の格子から探す。タイヤ店が勧める順："
            "1 インチ・2 インチ大きいホイールと同じホイールを先に、もっと大きいホイール、"
            "小さいホイールは最後。その中では近い順（ホイールが 1 インチ大きいごとに幅 +10 mm の"
            "サイズから 10 mm ずれるごとに外径の差 1% と数える）。標準タイヤに LI があれば要る LI"
            "（標準/XL）も出す"
            "（例 tavrino-cli --alternatives '195/65R15 91H' --wheels 16,17,18）"),
        r.finding, tyre::parseSize);
    cli::readInto(
        app.add_option("--within", r.text.within,
                       "外径の差の許容 %（0 より大きく 20 まで、小数 2 桁まで）、既定 3（例 "
                       "--alternatives 195/65R15 --within 2）"),
        r.finder.within_percent, tyre::parseTolerance);
    cli::readInto(app.add_option("--wheels", r.text.wheels,
                                 "ホイール径を限る（例 --alternatives 195/65R15 --wheels 16,17）"),
                  r.finder.wheels, tyre::parseWheels);
    cli::readInto(
        app.add_option(
            "--widths", r.text.widths,
            "タイヤ幅の範囲 mm、既定は標準タイヤの幅 ±30 mm（例 --alternatives 195/65R15 --widths "
            "185-255）"),
        r.finder.widths, tyre::parseWidths);
    cli::readInto(app.add_option("--limit", r.text.limit,
                                 "表示する件数、既定 20（例 --alternatives 195/65R15 --limit 5）"),
                  r.finder.limit, tyre::parseLimit);
    inputs[model::Input::wheel] = app.add_option(
        "--wheel", r.wheels.wheel,
        "標準タイヤのホイール。リム幅・インセットの変化とタイヤの適用リム幅を出す（例 --wheel "
        "17x7J+48、8J アウトセット10）");
    inputs[model::Input::newWheel] =
        app.add_option("--new-wheel", r.wheels.new_wheel,
                       "比較タイヤのホイール。なければ --wheel と同じ（例 --new-wheel 18x8J+45）");
    inputs[model::Input::clearance] = app.add_option(
        "--clearance", r.wheels.clearance,
        "今のタイヤの外側からフェンダーまでの隙間 mm、内側が正。比較タイヤのはみ出しと保安基準"
        "の判定を出す（例 --clearance 5）");
    inputs[model::Input::vehicle] = app.add_option(
        "--vehicle", r.wheels.vehicle,
        "車の種類 passenger（乗用）か goods（貨物）。はみ出しの判定に使う：乗用車のタイヤは "
        "10 mm 未満まで、貨物車は少しもはみ出せない。なければ乗用車用タイヤは乗用車として、LT・C "
        "のタイヤは判定しない（例 --clearance 5 --vehicle goods）");
    return inputs;
}

// Refuses what the options cannot do together, before anything is computed.
void refuseMisplaced(const CLI::App& app, const Request& r) {
    if (!app.remaining().empty()) {
        throw cli::ArgumentError("'" + app.remaining().front() + "' は使えない引数です");
    }
    const auto given = [&app](std::initializer_list<const char*> names) {
        std::vector<const CLI::Option*> options;
        for (const char* name : names)
            options.push_back(app.get_option(name));
        return options;
    };
    const bool finding = r.finding.has_value();
    for (const CLI::Option* option : given({"--within", "--wheels", "--widths", "--limit"}))
        requireWith(option, finding, "--alternatives");
    for (const CLI::Option* option : given({"--new-wheel", "--clearance"}))
        requireWith(option, r.wheels.wheel.has_value(), "--wheel");
    requireWith(app.get_option("--load-table"), r.pressure.has_value(), "--pressure");
    requireWith(app.get_option("--vehicle"), r.wheels.clearance.has_value(), "--clearance");
    for (const CLI::Option* option : given({"標準タイヤ", "比較タイヤ", "--speed", "--distance",
                                            "--litres", "--details", "--batch", "--wheel"}))
        refuseWith(option, finding, "--alternatives");
    for (const CLI::Option* option : given({"--speed", "--distance", "--litres"}))
        refuseWith(option, r.json, "--json");
    if (r.batch) {
        // Everything but the separator belongs to a single comparison.
        for (const CLI::Option* option : app.get_options()) {
            const std::string name = option->get_name();
            if (option->count() > 0 && name != "--batch" && name != "--decimal-separator") {
                throw cli::ArgumentError(
                    "--batch と " +
                    (option->nonpositional() ? name : "'" + option->results().front() + "'") +
                    " は一緒に使えません（--batch は標準入力の JSON Lines だけを読みます）");
            }
        }
    } else if (!finding && (app.count("標準タイヤ") == 0 || app.count("比較タイヤ") == 0)) {
        throw cli::ArgumentError("標準タイヤと比較タイヤを指定してください（例 195/65R15 "
                                 "205/55R16。または --batch か --alternatives）");
    }
}

void listAlternatives(const InputOptions& inputs, const Request& r) {
    tyre::FinderOptions finder = r.finder;
    const CLI::Option& pressure = *inputs.at(model::Input::pressure);
    if (r.pressure) {
        finder.pressure_kpa =
            cli::asValueOf(pressure, [&] { return tyre::parsePressure(*r.pressure); });
    }
    if (r.loadTable) {
        finder.standard_load = cli::asValueOf(*inputs.at(model::Input::loadTable), [&] {
            return tyre::parseStandardLoadTable(*r.loadTable);
        });
    }
    // The pressure is read against the load tables of the sizes found.
    const model::Found found =
        cli::asValueOf(pressure, [&] { return model::find(*r.finding, finder); });
    if (r.json) {
        std::cout << cli::alternativesJson(*r.finding, found.alternatives) << '\n';
    } else {
        cli::printAlternatives(found, std::cout);
    }
}

// The first input the model could not read is refused under the option that gave it; the
// readings go to the window's pass, which raises its own error.
void requireRead(const model::Result& result, const Request& r, const InputOptions& inputs) {
    for (const model::InputError& error : result.errors) {
        // Without --new-wheel the comparison tyre goes on the wheel of --wheel.
        const model::Input input = error.input == model::Input::newWheel && !r.wheels.new_wheel
                                       ? model::Input::wheel
                                       : error.input;
        if (const auto option = inputs.find(input); option != inputs.end()) {
            throw cli::ValueError(*option->second, error.reason);
        }
    }
}

void compare(const Request& r, const InputOptions& inputs) {
    const model::Result result =
        model::compare(cli::requestOf(r.comparison, r.wheels, r.pressure, r.loadTable));
    requireRead(result, r, inputs);
    const auto wheels = result.wheels ? std::optional(result.wheels->change) : std::nullopt;
    if (r.json) {
        std::cout << cli::reportJson(*result.report, wheels) << '\n';
        return;
    }
    cli::printReport(r.comparison, result, std::cout);
    if (r.details || r.pressure) {
        cli::printDetails(*result.report, std::cout);
    }
    if (wheels) {
        cli::printWheels(*wheels, std::cout);
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tavrino: タイヤサイズの比較（外径、メーター補正、燃費、車検の速度計検査、"
                 "インチアップ候補）",
                 "tavrino-cli"};
    cli::describeInJapanese(app);
    // Unknown arguments are refused with the other misplaced ones, in Japanese.
    app.allow_extras();
    Request request;
    const InputOptions inputs = declareOptions(app, request);
    const std::string usageHint = "\n使い方は tavrino-cli --help で表示します";
    const auto fail = [](const std::string& message, cli::ExitStatus status) {
        std::cout.flush(); // what was computed comes before the error, on a terminal too
        std::cerr << "tavrino-cli: " << message << '\n';
        return static_cast<int>(status);
    };
    try {
        numtext::readDecimalSeparator();
        app.parse(argc, argv);
        if (request.help || request.version) {
            std::cout << (request.help ? app.help() : "tavrino-cli " TAVRINO_VERSION "\n");
        } else {
            refuseMisplaced(app, request);
            if (request.batch) {
                return static_cast<int>(cli::runBatch(cli::readStandardInput, std::cout));
            }
            request.finding ? listAlternatives(inputs, request) : compare(request, inputs);
        }
        std::cout.flush();
        cli::requireWritten(std::cout);
        return static_cast<int>(cli::ExitStatus::done);
    } catch (const CLI::ParseError& e) {
        return fail(cli::inJapanese(e) + usageHint, cli::ExitStatus::badArguments);
    } catch (const cli::ArgumentError& e) {
        return fail(e.what() + usageHint, cli::ExitStatus::badArguments);
    } catch (const cli::ValueError& e) {
        return fail(e.what(), cli::ExitStatus::badArguments);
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
