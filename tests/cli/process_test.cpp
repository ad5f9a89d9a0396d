// Runs the built tavrino-cli as a process, the way scripts and other tools use it: what the
// process adds to the front ends' code is its arguments, its streams and its exit status.
#include "calc/field_set.h"
#include "calc/list_items.h"
#include "cli/exit_status.h"
#include "cli/tyre_report.h"
#include "numtext/decimal_separator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using tavrino::cli::ExitStatus;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// ctest runs these tests side by side, and other build trees may run them too: each run of
// each test gets files of its own, named from this.
std::string base() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = ::testing::TempDir() + "tavrino_cli_" + std::to_string(getpid()) + "_" +
                       test->test_suite_name() + "_" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// Where the tool's standard output goes.
enum class Sink {
    file,
    full,       // /dev/full: every write fails with ENOSPC
    closed,     // no standard output at all: writes fail with EBADF
    closedPipe, // a pipe whose reader has gone, with SIGPIPE ignored: writes fail with EPIPE
};

// `arguments` are fixed texts of the tests, never outside input.
// `from`, when given, is standard input's redirection in place of `input`: "</", "<&-".
Outcome run(const std::string& arguments, const std::string& input = "", Sink sink = Sink::file,
            const std::string& from = "") {
    const std::string in = base() + ".in", out = base() + ".out", err = base() + ".err",
                      statusFile = base() + ".status";
    std::ofstream(in, std::ios::binary) << input;
    const std::string tool = std::string("LC_ALL=C ") + TAVRINO_CLI_LAUNCHER + " '" + TAVRINO_CLI +
                             "' " + arguments + " " + (from.empty() ? "<'" + in + "'" : from) +
                             " 2>'" + err + "'";
    int status = -1;
    switch (sink) {
    case Sink::file:
    case Sink::full:
    case Sink::closed: {
        const std::string command = tool + (sink == Sink::full     ? std::string(" >/dev/full")
                                            : sink == Sink::closed ? std::string(" >&-")
                                                                   : " >'" + out + "'");
        const int result = std::system(command.c_str());
        status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
        break;
    }
    case Sink::closedPipe: {
        // The reader ends at once; the tool's status goes to a file of its own.
        const std::string command =
            "trap '' PIPE; { " + tool + "; echo $? >'" + statusFile + "'; } | :";
        std::system(command.c_str());
        std::ifstream(statusFile) >> status;
        break;
    }
    }
    Outcome outcome{status, slurp(out), slurp(err)};
    for (const std::string& file : {in, out, err, statusFile})
        std::remove(file.c_str());
    return outcome;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

TEST(CliProcess, PrintsTheReportOfItsArguments) {
    const Outcome result = run("195/65R15 205/55R16 --speed 100 --distance 1000 --litres 40");
    tavrino::numtext::setDecimalSeparator('.'); // the C locale's
    std::ostringstream expected;
    tavrino::cli::printReport({"195/65R15", "205/55R16", "100", "1000", "40"}, expected);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, expected.str());
    EXPECT_EQ(result.err, "");
}

TEST(CliProcess, VersionIsTheBuildsVersion) {
    const Outcome result = run("--version");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "tavrino-cli " TAVRINO_VERSION "\n");
}

TEST(CliProcess, DecimalSeparatorOverridesTheLocale) {
    const Outcome result = run("--batch --decimal-separator ,",
                               R"({"Edit1":"195","ComboBox1":"65","ComboBox3":"15"})");
    EXPECT_EQ(nlohmann::json::parse(result.out)["Edit3"], "634,5");
}

// A few hundred field sets from the generator the browser tests and the comparisons between
// builds use too, good and bad: one answer line for every input line.
TEST(CliProcess, BatchAnswersEveryLineOfAMixedInput) {
    const std::string cases = base() + ".cases";
    const std::string generate = std::string(TAVRINO_CLI_LAUNCHER) + " '" +
                                 TAVRINO_FIELD_SET_CASES + "' --bad-lines 400 20261215 >'" + cases +
                                 "'";
    ASSERT_EQ(std::system(generate.c_str()), 0);
    const std::string input = slurp(cases);
    std::remove(cases.c_str());
    const auto junk = nlohmann::json::parse(
                          slurp(TAVRINO_SOURCE_DIR "/tests/support/tricky_texts.json"))["junkLines"]
                          .get<std::vector<std::string>>();
    // Bad: a line that is not a field set, or one whose list holds no such item.
    std::vector<bool> expectBad;
    for (const std::string& line : lines(input)) {
        if (std::find(junk.begin(), junk.end(), line) != junk.end()) {
            expectBad.push_back(true);
            continue;
        }
        bool bad = false;
        const auto set = nlohmann::json::parse(line);
        for (const auto& [name, text] : set.items()) {
            const auto field = tavrino::calc::fieldNamed(name);
            const auto list = tavrino::calc::listOf(*field);
            bad = bad || (list && !list->holds(text.get<std::string>()));
        }
        expectBad.push_back(bad);
    }
    ASSERT_EQ(expectBad.size(), 400u);
    ASSERT_NE(std::count(expectBad.begin(), expectBad.end(), true), 0);

    const Outcome result = run("--batch", input);
    EXPECT_EQ(result.status, 1) << result.err;
    const auto answers = lines(result.out);
    ASSERT_EQ(answers.size(), expectBad.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + answers[i]);
        const auto answer = nlohmann::json::parse(answers[i]);
        ASSERT_TRUE(answer.contains("error"));
        const bool bad = answer["error"].is_object() && answer["error"]["kind"] == "BadInput";
        EXPECT_EQ(bad, expectBad[i]);
        EXPECT_EQ(answer.contains("Edit3"), !bad);
    }
}

TEST(CliProcess, DetailsFollowTodaysLinesInAlignedColumns) {
    const Outcome result = run("195/65R15 205/55R16 --details");
    ASSERT_EQ(result.status, 0) << result.err;
    const auto out = lines(result.out);
    ASSERT_EQ(out.size(), 37u);
    EXPECT_EQ(out[0], "標準タイヤ 195/65R15  タイヤ外径 634.5");
    EXPECT_EQ(out[2], "比較タイヤは標準タイヤに比べ 約 0.41%　小さいです");
    EXPECT_EQ(out[3], "");
    EXPECT_EQ(out[4], "                         標準タイヤ  比較タイヤ    差");
    EXPECT_EQ(out[7], "タイヤ外径 (mm)               634.5       631.9  -2.6");
    EXPECT_EQ(out[12], "外径の差 -2.6 mm（-0.41%）");
    EXPECT_EQ(out[14], "スピードメーター（メーターが標準タイヤで正確なとき）");
    EXPECT_EQ(out[17], "             40          39.84");
    EXPECT_EQ(out[26], "2007年1月1日以降           30.91〜42.55  適合         2.72");
    EXPECT_EQ(out[27], "2006年12月31日まで         30.91〜44.44  適合         4.61");
    EXPECT_EQ(out.back(), "なし");
}

TEST(CliProcess, JsonKeepsTheContract) {
    const Outcome result = run("'195/65R15 91H' '205/55R16 91V' --details --json");
    ASSERT_EQ(result.status, 0) << result.err;
    const auto report = nlohmann::ordered_json::parse(result.out);
    const auto keys = [](const nlohmann::ordered_json& object) {
        std::vector<std::string> names;
        for (const auto& item : object.items()) {
            names.push_back(item.key());
        }
        return names;
    };
    EXPECT_EQ(keys(report),
              (std::vector<std::string>{"standard", "comparison", "difference_mm",
                                        "difference_percent", "speedometer", "inspection_japan",
                                        "unece_r39", "load_pressure", "warnings"}));
    EXPECT_EQ(keys(report["standard"]), (std::vector<std::string>{"size",
                                                                  "form",
                                                                  "construction",
                                                                  "prefix",
                                                                  "light_truck",
                                                                  "commercial",
                                                                  "extra_load",
                                                                  "mud_snow",
                                                                  "studless",
                                                                  "tube",
                                                                  "run_flat",
                                                                  "run_flat_marking",
                                                                  "width_mm",
                                                                  "aspect_percent",
                                                                  "wheel_inch",
                                                                  "ply_rating",
                                                                  "ply_rating_equivalent",
                                                                  "sidewall_mm",
                                                                  "diameter_mm",
                                                                  "circumference_mm",
                                                                  "revolutions_per_km",
                                                                  "load_index",
                                                                  "load_kg",
                                                                  "speed_symbol",
                                                                  "speed_kmh",
                                                                  "speed_above"}));
    EXPECT_EQ(report["comparison"]["size"], "205/55R16 91V");
    EXPECT_EQ(report["comparison"]["diameter_mm"], 631.9);
    EXPECT_EQ(report["comparison"]["speed_kmh"], 240);
    EXPECT_EQ(report["difference_mm"], -2.6);
    EXPECT_EQ(keys(report["speedometer"][0]),
              (std::vector<std::string>{"meter_kmh", "actual_kmh"}));
    EXPECT_EQ(report["speedometer"].size(), 7u);
    EXPECT_EQ(keys(report["inspection_japan"]),
              (std::vector<std::string>{"meter_kmh", "actual_kmh", "since_2007", "before_2007"}));
    EXPECT_EQ(keys(report["inspection_japan"]["since_2007"]),
              (std::vector<std::string>{"low_kmh", "high_kmh", "pass"}));
    EXPECT_EQ(report["inspection_japan"]["since_2007"]["pass"], true);
    EXPECT_EQ(keys(report["unece_r39"][0]),
              (std::vector<std::string>{"actual_kmh", "shown_kmh", "pass"}));
    EXPECT_TRUE(report["warnings"].is_array());

    const auto plain = nlohmann::json::parse(run("195/65R15 205/55R16 --json").out);
    EXPECT_FALSE(plain["standard"].contains("load_index")) << "only when given";
    EXPECT_TRUE(plain["load_pressure"].is_null());

    const auto loads = nlohmann::ordered_json::parse(
        run("'215/45R17 87W' '215/45R17 91W XL' --pressure 210 --json").out)["load_pressure"];
    EXPECT_EQ(loads, nlohmann::ordered_json::parse(
                         R"({"pressure_kpa":210,"standard_table":"jatma_standard_load",)"
                         R"("standard_table_edition":"JATMA YEAR BOOK 2024 年版まで（標準荷重の)"
                         R"(基準空気圧 240 kPa。2025 年版から 250 kPa へ順次移行）",)"
                         R"("standard_kg":505,"comparison_table":"etrto_extra_load",)"
                         R"("comparison_table_edition":"ETRTO Standards Manual（エクストラロード、)"
                         R"(基準空気圧 290 kPa）",)"
                         R"("comparison_kg":475,"comparison_needs_kpa":230})"));
    const auto etrto = nlohmann::json::parse(
        run("'215/45R17 87W' '215/45R17 87W' --pressure 200 --load-table etrto --json")
            .out)["load_pressure"];
    EXPECT_EQ(etrto["standard_table"], "etrto_standard_load");
    EXPECT_EQ(etrto["standard_kg"], 455);

    // A ply-rated kei truck size reads as the light-truck size it is published to equal.
    const auto ply = nlohmann::json::parse(run("'145R12 6PR' '145/80R12 80/78N LT' --json").out);
    EXPECT_EQ(ply["standard"]["size"], "145R12 6PR");
    EXPECT_EQ(ply["standard"]["light_truck"], true);
    EXPECT_EQ(ply["standard"]["ply_rating_equivalent"], "145/80R12 80/78N LT");
    EXPECT_EQ(ply["standard"]["load_index"], 80);
    EXPECT_EQ(ply["standard"]["dual_load_index"], 78);

    const Outcome found = run("--alternatives 195/65R15 --wheels 16,17 --limit 2 --json");
    ASSERT_EQ(found.status, 0) << found.err;
    const auto list = nlohmann::ordered_json::parse(found.out);
    EXPECT_EQ(keys(list), (std::vector<std::string>{"standard", "alternatives"}));
    EXPECT_EQ(list["standard"]["size"], "195/65R15");
    ASSERT_EQ(list["alternatives"].size(), 2u);
    EXPECT_EQ(keys(list["alternatives"][0]),
              (std::vector<std::string>{"size", "diameter_mm", "difference_mm",
                                        "difference_percent", "actual_kmh_at_40", "inspection_pass",
                                        "width_steps_off", "needs_load_index"}));
    EXPECT_EQ(list["alternatives"][1]["size"], "225/45R17");
    EXPECT_TRUE(list["alternatives"][1]["needs_load_index"].is_null());
    const auto needs = nlohmann::ordered_json::parse(
        run("--alternatives '195/65R15 91H' --limit 1 --json").out)["alternatives"][0];
    EXPECT_EQ(needs["needs_load_index"],
              nlohmann::ordered_json::parse(R"({"standard_load":91,"extra_load":97})"));
}

// Every figure of the text follows the separator; designations ("7.5J") keep theirs.
TEST(CliProcess, EveryFigureOfTheReportFollowsTheDecimalSeparator) {
    const Outcome result = run("195/65R15 205/55R16 --details --decimal-separator , "
                               "--wheel 15x6.5J+45 --new-wheel 16x7.5J+48 --clearance 5");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("タイヤ外径 (mm)               634,5       631,9  -2,6\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("16×7.5J+48"), std::string::npos) << result.out;
    const std::regex designation("[0-9.]+J"), pointFigure("[0-9]\\.[0-9]");
    for (const auto& line : lines(result.out)) {
        EXPECT_FALSE(std::regex_search(std::regex_replace(line, designation, ""), pointFigure))
            << line;
    }
}

// What the report writes with the comma reads back with it: the gap, the rim width and inset,
// the tolerance. With "." the comma is no decimal point.
TEST(CliProcess, NumbersReadBackWithTheDecimalSeparator) {
    const struct {
        const char* arguments;
        const char* shown; // a line of the output
    } cases[] = {
        {"195/65R15 205/55R16 --decimal-separator , --wheel 15x6J+45 --new-wheel 16x7J+48 "
         "--clearance 5,5",
         "今のタイヤとフェンダーの隙間  5,5 mm 内側"},
        {"195/65R15 195/65R15 --decimal-separator , --wheel 15x6,5J+45,5 --clearance 5",
         "インセット (mm)           +45,5"},
        {"--alternatives 195/65R15 --within 2,5 --limit 1 --decimal-separator ,",
         "外径の差が ±2,5% 以内で、車検の速度計検査（2007年1月1日以降に製作された車）に適合する"
         "サイズ（幅 165〜225 mm）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome result = run(c.arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        const auto out = lines(result.out);
        EXPECT_NE(
            std::find_if(out.begin(), out.end(),
                         [&](const std::string& line) { return line.rfind(c.shown, 0) == 0; }),
            out.end())
            << result.out;
    }
    const Outcome point = run("195/65R15 205/55R16 --decimal-separator . --wheel 15x6J+45 "
                              "--clearance 5,5");
    EXPECT_EQ(point.status, 2);
    EXPECT_EQ(point.err, "tavrino-cli: --clearance: フェンダーまでの隙間 '5,5' は数ではありません"
                         "（mm で、内側が正。例 12、-3.5）\n");
}

TEST(CliProcess, AlternativesListTheRankedSizes) {
    const Outcome result = run("--alternatives '195/65R15 91H' --wheels 16,17,18 --limit 3");
    ASSERT_EQ(result.status, 0) << result.err;
    const auto out = lines(result.out);
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[5],
              "サイズ     外径 (mm)  差 (mm)  差 (%)  40 km/h での実速度  車検  要る LI 標準/XL");
    EXPECT_EQ(out[6],
              "205/55R16      631.9     -2.6   -0.41               39.84  適合            91/97");
    EXPECT_EQ(out[7],
              "225/45R17      634.3     -0.2   -0.03               39.99  適合            91/97");
    EXPECT_EQ(out[8],
              "205/50R17      636.8     +2.3   +0.36               40.14  適合            91/97");
}

// A size text of 26,000 characters once overflowed the stack of a recursive matcher.
TEST(CliProcess, AHugeTyreArgumentIsAPlainError) {
    const Outcome result = run("195/65R15 " + std::string(26000, '5'));
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "tavrino-cli: 比較タイヤ: タイヤサイズ '" + std::string(40, '5') +
                              "…' が長すぎます（26000 文字。40 文字まで）\n");
}

TEST(CliProcess, HelpIsJapaneseWithAnExampleOfEachTyreOptionAndTheExitStatuses) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("使い方: tavrino-cli [オプション] [標準タイヤ] [比較タイヤ]\n"),
              std::string::npos)
        << help.out;
    for (const char* english : {"Usage", "Options", "Positionals", "OPTIONS", "TEXT"}) {
        EXPECT_EQ(help.out.find(english), std::string::npos) << english;
    }
    for (const char* example : {"--details）", "--details --json）", "--wheels 16,17,18）",
                                "--within 2）", "--wheels 16,17）", "--widths 185-255）",
                                "--limit 5）", "--pressure 230）", "--load-table etrto）"}) {
        EXPECT_NE(help.out.find(example), std::string::npos) << example;
    }
    EXPECT_TRUE(help.out.ends_with(tavrino::cli::exitStatusHelp() + "\n")) << help.out;
}

// The reference of the tool gives every exit status with the meaning --help gives it.
TEST(CliProcess, TheReferenceListsEveryExitStatus) {
    const std::string reference = slurp(TAVRINO_SOURCE_DIR "/docs/CLI.md");
    for (const auto& [status, meaning] : tavrino::cli::exitStatusMeanings) {
        const std::string row =
            "| " + std::to_string(static_cast<int>(status)) + " | " + std::string(meaning) + " |";
        EXPECT_NE(reference.find(row), std::string::npos) << row;
    }
}

TEST(CliProcess, WheelsOfAComparison) {
    const Outcome result =
        run("225/45R17 225/45R17 --wheel 17x8J+35 --new-wheel 9J+30 --clearance 5 --json");
    ASSERT_EQ(result.status, 0) << result.err;
    const auto wheels = nlohmann::json::parse(result.out)["wheels"];
    EXPECT_EQ(wheels["outer_change_mm"], 17.7);
    EXPECT_EQ(wheels["protrusion"]["tyre_mm"], 5.1);
}

// Each run of the tool ends with its documented status, exactly these words on standard error
// and its answers on standard output: the arguments a user gets wrong, and the inputs an
// attacker or a careless user feeds it.
struct RunCase {
    const char* name;
    std::string arguments;
    ExitStatus status;
    std::string err; // the whole of standard error
    // Standard input, built when the test runs: the megabyte inputs cost nothing elsewhere.
    std::function<std::string()> input = nullptr; // none: empty
    Sink sink = Sink::file;
    std::optional<std::size_t> outLines = std::nullopt; // lines on standard output
    std::string answer = "";                            // found on standard output
    std::string from = ""; // standard input's redirection in place of `input`
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class CliRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(CliRun, EndsWithTheDocumentedStatusMessageAndAnswers) {
    const auto& c = GetParam();
    const Outcome result = run(c.arguments, c.input ? c.input() : "", c.sink, c.from);
    EXPECT_EQ(result.status, static_cast<int>(c.status));
    EXPECT_EQ(result.err, c.err);
    if (c.status == ExitStatus::badArguments) {
        EXPECT_EQ(result.out, "") << "nothing is computed from arguments the tool cannot take";
    }
    const auto answers = lines(result.out);
    if (c.outLines) {
        EXPECT_EQ(answers.size(), *c.outLines);
    }
    if (c.arguments.starts_with("--batch")) {
        for (const auto& answer : answers)
            EXPECT_TRUE(nlohmann::json::accept(answer)) << answer.substr(0, 200);
    }
    EXPECT_NE(result.out.find(c.answer), std::string::npos) << result.out.substr(0, 500);
}

// The message on standard error, and the pointer to --help that follows an argument error.
std::string said(const std::string& message) {
    return "tavrino-cli: " + message + "\n";
}

std::string saidWithHint(const std::string& message) {
    return said(message) + "使い方は tavrino-cli --help で表示します\n";
}

const std::string good = R"({"Edit1":"195"})"
                         "\n";

// One line of nearly `bytes` bytes of keys, each made by `key` from its number.
template <typename Key> std::string keysLine(std::size_t bytes, Key key) {
    std::string line = "{";
    for (int i = 0; line.size() < bytes - 64; ++i)
        line += key(i) + ",";
    line.back() = '}';
    return line + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliRun,
    ::testing::Values(
        RunCase{"comparison", "195/65R15 205/55R16", ExitStatus::done, "", {}, Sink::file, 3},
        RunCase{"help", "--help", ExitStatus::done, ""},
        // The lines computed before the error, as the window shows them behind its error box.
        RunCase{"pass_error",
                "195/65R15 205/55R16 --distance 1000 --litres 0",
                ExitStatus::passFailed,
                said("0 による浮動小数点数除算."),
                {},
                Sink::file,
                3,
                "標準タイヤ 195/65R15  タイヤ外径 634.5\n"
                "比較タイヤ 205/55R16  タイヤ外径 631.9\n"
                "距離(Km) 車のメーター 1000  実際の数値 995.9\n"},
        RunCase{"tyre_off_the_lists", "195/66R15 205/55R16", ExitStatus::done, ""},
        RunCase{"reading_off_the_lists", "195/66R15 205/55R16 --speed 100",
                ExitStatus::badArguments,
                said("偏平率 66 はウィンドウの一覧にないので、--speed、--distance、--litres "
                     "は使えません（--details で比較できます）")},
        RunCase{"one_tyre", "195/65R15", ExitStatus::badArguments,
                saidWithHint("標準タイヤと比較タイヤを指定してください（例 195/65R15 "
                             "205/55R16。または --batch か --alternatives）")},
        RunCase{"separator_of_two_characters", "--decimal-separator ab 195/65R15 205/55R16",
                ExitStatus::badArguments,
                saidWithHint("--decimal-separator: 'ab' は小数点に使えません（. か , "
                             "を指定してください）")},
        // A digit, a sign or an exponent letter would change how the numbers read.
        RunCase{"digit_as_separator", "--decimal-separator 1 195/65R15 205/55R16",
                ExitStatus::badArguments,
                saidWithHint("--decimal-separator: '1' は小数点に使えません（. か , "
                             "を指定してください）")},
        RunCase{"unknown_option", "--sped 100 195/65R15 205/55R16", ExitStatus::badArguments,
                saidWithHint("'--sped' は使えない引数です")},
        RunCase{"option_without_value", "195/65R15 205/55R16 --speed", ExitStatus::badArguments,
                saidWithHint("--speed の値がありません")},
        RunCase{"option_twice", "195/65R15 205/55R16 --speed 1 --speed 2", ExitStatus::badArguments,
                saidWithHint("--speed は 1 度だけ指定できます")},
        RunCase{"flag_with_a_value", "--batch=xyz", ExitStatus::badArguments,
                saidWithHint("--batch は値を取りません（--batch だけで指定します）")},
        RunCase{"batch_among_tyres", "--batch 195/65R15 205/55R16", ExitStatus::badArguments,
                saidWithHint("--batch と '195/65R15' は一緒に使えません（--batch は標準入力の "
                             "JSON Lines だけを読みます）")},
        RunCase{"batch_with_a_reading", "--batch --speed 100", ExitStatus::badArguments,
                saidWithHint("--batch と --speed は一緒に使えません（--batch は標準入力の JSON "
                             "Lines だけを読みます）")},
        RunCase{"batch_with_details", "--batch --details", ExitStatus::badArguments,
                saidWithHint("--batch と --details は一緒に使えません（--batch は標準入力の JSON "
                             "Lines だけを読みます）")},
        RunCase{"unknown_speed_symbol", "'195/65R15 91X' 205/55R16", ExitStatus::badArguments,
                said("標準タイヤ: タイヤサイズ '195/65R15 91X' の速度記号 'X' "
                     "は表にありません（A1〜A8、B、C、D、E、F、G、J、K、L、M、N、P、Q、R、S、T、U、"
                     "H、V、W、Y、(Y)）")},
        RunCase{"load_index_beyond_the_table", "195/65R15 '205/55R16 151V'",
                ExitStatus::badArguments,
                said("比較タイヤ: タイヤサイズ '205/55R16 151V' のロードインデックス 151 "
                     "は表にありません（0〜150）")},
        RunCase{"tolerance_not_a_number", "--alternatives 195/65R15 --within abc",
                ExitStatus::badArguments,
                said("--within: 許容差 'abc' は数ではありません（% で小数 2 桁まで、例 3、2.5）")},
        RunCase{"tolerance_empty", "--alternatives 195/65R15 --within ''", ExitStatus::badArguments,
                said("--within: 許容差 '' は数ではありません（% で小数 2 桁まで、例 3、2.5）")},
        RunCase{"tolerance_out_of_range", "--alternatives 195/65R15 --within 0",
                ExitStatus::badArguments,
                said("--within: 許容差 '0' は範囲外です（0 より大きく 20 % まで）")},
        RunCase{"widths_upside_down", "--alternatives 195/65R15 --widths 225-185",
                ExitStatus::badArguments,
                said("--widths: 幅の範囲 '225-185' は逆さまです（狭い方が先：185-225）")},
        RunCase{"wheel_out_of_range", "--alternatives 195/65R15 --wheels 16,31",
                ExitStatus::badArguments,
                said("--wheels: ホイール径の一覧 '16,31' の 31 インチは範囲外です（10〜24）")},
        RunCase{"size_without_wheel", "--alternatives 195/65 --limit 3", ExitStatus::badArguments,
                said("--alternatives: タイヤサイズ '195/65' の偏平率 65 の後に R（または "
                     "ZR、'-'、'/'）とホイール径が必要です（例 195/65R15）")},
        // Options out of place are refused, not ignored.
        RunCase{"finder_option_without_finder", "--within 3 195/65R15 205/55R16",
                ExitStatus::badArguments,
                saidWithHint("--within: --alternatives と一緒に使います")},
        RunCase{"finder_with_a_comparison", "--alternatives 195/65R15 205/55R16",
                ExitStatus::badArguments,
                saidWithHint("標準タイヤ: --alternatives とは一緒に使えません")},
        RunCase{"json_with_a_reading", "195/65R15 205/55R16 --json --speed 100",
                ExitStatus::badArguments, saidWithHint("--speed: --json とは一緒に使えません")},
        RunCase{"vehicle_without_clearance", "195/65R15 205/55R16 --wheel 6J+45 --vehicle goods",
                ExitStatus::badArguments, saidWithHint("--vehicle: --clearance と一緒に使います")},
        RunCase{
            "vehicle_unknown", "195/65R15 195/65R15 --wheel 6J+45 --clearance 3 --vehicle truck",
            ExitStatus::badArguments,
            said("--vehicle: 車の種類 'truck' は読めません（passenger（乗用）か goods（貨物））")},
        RunCase{"new_wheel_without_wheel", "195/65R15 205/55R16 --new-wheel 7J+48",
                ExitStatus::badArguments, saidWithHint("--new-wheel: --wheel と一緒に使います")},
        RunCase{"rim_width_between_steps", "195/65R15 205/55R16 --wheel 6J+45 --new-wheel 7.3J+40",
                ExitStatus::badArguments,
                said("--new-wheel: ホイール '7.3J+40' のリム幅 7.3J は 0.5 J "
                     "刻みではありません（例 6.5J）")},
        // A wheel is refused under the option that gave it, alone or against its tyre.
        RunCase{"wheel_without_offset", "195/65R15 205/55R17 --wheel 7J", ExitStatus::badArguments,
                said("--wheel: ホイール '7J' のインセットがありません（例 7J+48、8J "
                     "アウトセット10、8J ゼロセット）")},
        RunCase{"wheel_of_another_diameter", "195/65R15 205/55R17 --wheel 17x7J+48",
                ExitStatus::badArguments,
                said("--wheel: ホイール 17×7J+48 の径 17 インチは標準タイヤ 195/65R15 のリム径 "
                     "15 インチと違います")},
        RunCase{"wheel_kept_for_another_diameter", "195/65R15 205/55R17 --wheel 6J+45",
                ExitStatus::badArguments,
                said("--wheel: 比較タイヤ 205/55R17 はリム径 17 インチで、標準タイヤのホイール "
                     "6J+45 には組めません（比較タイヤのホイールも指定してください）")},
        RunCase{"new_wheel_of_another_diameter",
                "195/65R15 205/55R17 --wheel 6J+45 --new-wheel 16x6.5J+45",
                ExitStatus::badArguments,
                said("--new-wheel: ホイール 16×6.5J+45 の径 16 インチは比較タイヤ 205/55R17 "
                     "のリム径 17 インチと違います")},
        RunCase{"clearance_not_a_number",
                "195/65R15 205/55R17 --wheel 6J+45 --new-wheel 6.5J+45 --clearance -",
                ExitStatus::badArguments,
                said("--clearance: フェンダーまでの隙間 '-' は数ではありません（mm "
                     "で、内側が正。例 12、-3.5）")},
        // The pressure is read against the tyres' load tables.
        RunCase{"pressure_without_load_index", "145R12 '205/55R16 91V' --pressure 230",
                ExitStatus::badArguments,
                said("--pressure: 空気圧の比較には標準タイヤのロードインデックスが必要です（例 "
                     "195/65R15 91H）")},
        RunCase{"finder_with_a_wheel", "--alternatives 195/65R15 --wheel 6J+45",
                ExitStatus::badArguments,
                saidWithHint("--wheel: --alternatives とは一緒に使えません")},
        // A placard pressure is refused where no table answers it, in the finder too.
        // The finder names the standard-load table it reads.
        RunCase{"finder_with_etrto_loads",
                "--alternatives '195/65R15 91H' --pressure 230 --load-table etrto --limit 1",
                ExitStatus::done,
                "",
                {},
                Sink::file,
                std::nullopt,
                "ロードインデックス（標準＝ETRTO、XL＝ETRTO の表）"},
        RunCase{"finder_pressure_without_load_index", "--alternatives 195/65R15 --pressure 230",
                ExitStatus::badArguments,
                said("--pressure: 空気圧の比較には標準タイヤのロードインデックスが必要です（例 "
                     "195/65R15 91H）")},
        RunCase{"pressure_above_the_table", "'195/65R15 91H' '205/55R16 91V' --pressure 900",
                ExitStatus::badArguments,
                said("--pressure: 空気圧 900 kPa は標準タイヤの表（JATMA 標準、180〜250 kPa）より"
                     "高すぎます")},
        RunCase{"flotation_pressure", "'31x10.50R15 109S' '31x10.50R15 109S' --pressure 240",
                ExitStatus::badArguments,
                said("--pressure: 標準タイヤ 31x10.50R15 109S はインチ表記（フロテーション）の"
                     "サイズです。その空気圧表（TRA の小形トラック用）はこのプログラムにないため、"
                     "空気圧では比べられません")},
        RunCase{"load_table_unknown",
                "'195/65R15 91H' '205/55R16 91V' --pressure 230 "
                "--load-table xl",
                ExitStatus::badArguments,
                said("--load-table: 空気圧表 'xl' は選べません（jatma か etrto。XL のタイヤは"
                     "どちらでも ETRTO XL の表）")},
        RunCase{"load_table_without_pressure", "195/65R15 205/55R16 --load-table etrto",
                ExitStatus::badArguments,
                saidWithHint("--load-table: --pressure と一緒に使います")}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Outputs, CliRun,
    ::testing::Values(RunCase{"batch_to_a_full_disk", "--batch", ExitStatus::cannotWrite,
                              said("結果を書き込めません（ディスクに空きがありません [ENOSPC]）"),
                              [] { return good; }, Sink::full, 0},
                      RunCase{"report_to_a_full_disk",
                              "195/65R15 205/55R16",
                              ExitStatus::cannotWrite,
                              said("結果を書き込めません（ディスクに空きがありません [ENOSPC]）"),
                              {},
                              Sink::full,
                              0},
                      RunCase{"help_to_a_full_disk",
                              "--help",
                              ExitStatus::cannotWrite,
                              said("結果を書き込めません（ディスクに空きがありません [ENOSPC]）"),
                              {},
                              Sink::full,
                              0},
                      RunCase{"version_to_a_full_disk",
                              "--version",
                              ExitStatus::cannotWrite,
                              said("結果を書き込めません（ディスクに空きがありません [ENOSPC]）"),
                              {},
                              Sink::full,
                              0},
                      RunCase{"report_to_a_closed_output",
                              "195/65R15 205/55R16",
                              ExitStatus::cannotWrite,
                              said("結果を書き込めません（ファイルが開かれていません [EBADF]）"),
                              {},
                              Sink::closed,
                              0},
                      // With SIGPIPE ignored, as a program that runs the tool may leave it;
                      // otherwise the signal ends the tool as it ends other filters.
                      RunCase{"batch_to_a_closed_pipe", "--batch", ExitStatus::cannotWrite,
                              said("結果を書き込めません（読み手がパイプを閉じました [EPIPE]）"),
                              [] {
                                  std::string input;
                                  for (int i = 0; i < 20'000; ++i)
                                      input += good;
                                  return input;
                              },
                              Sink::closedPipe, 0}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Inputs, CliRun,
    ::testing::Values(
        RunCase{"batch_from_a_directory",
                "--batch",
                ExitStatus::cannotRead,
                said("標準入力を読めません（ディレクトリです [EISDIR]）"),
                {},
                Sink::file,
                0,
                "",
                "</"},
        RunCase{"batch_from_a_closed_input",
                "--batch",
                ExitStatus::cannotRead,
                said("標準入力を読めません（ファイルが開かれていません [EBADF]）"),
                {},
                Sink::file,
                0,
                "",
                "<&-"},
        RunCase{"number_beyond_double", "--batch", ExitStatus::passFailed, "",
                [] {
                    return R"({"Edit1":1e400})"
                           "\n" +
                           good;
                },
                Sink::file, 2, "'Edit1' の値が文字列ではありません"},
        RunCase{"number_beyond_double_under_an_unknown_key", "--batch", ExitStatus::passFailed, "",
                [] {
                    return R"({"x":1e400})"
                           "\n" +
                           good;
                },
                Sink::file, 2, "'x' は入力の名前ではありません"},
        RunCase{"a_mebibyte_of_distinct_keys", "--batch", ExitStatus::passFailed, "",
                [] {
                    return keysLine(1 << 20,
                                    [](int i) { return "\"k" + std::to_string(i) + "\":\"\""; }) +
                           good;
                },
                Sink::file, 2, "'k0' は入力の名前ではありません"},
        RunCase{"a_mebibyte_of_one_key", "--batch", ExitStatus::passFailed, "",
                [] {
                    return keysLine(1 << 20, [](int) { return std::string(R"("Edit1":"195")"); }) +
                           good;
                },
                Sink::file, 2, "'Edit1' が 2 度あります"},
        RunCase{"line_beyond_the_limit", "--batch", ExitStatus::passFailed, "",
                [] { return R"({"Edit1":")" + std::string(3 << 20, '1') + "\"}\n" + good; },
                Sink::file, 2, "行が長すぎます（1 行は 1048576 バイトまで）"},
        RunCase{"nul_inside_a_line", "--batch", ExitStatus::passFailed, "",
                [] { return std::string("{\"Edit1\":\"195\"}\0{\"Edit2\":\"205\"}\n", 32); },
                Sink::file, 1, "NUL 文字（0x00）があります（16 バイト目）"},
        RunCase{"meter_reading_of_a_million_digits", "--batch", ExitStatus::done, "",
                [] {
                    return R"({"Edit1":"195","Edit2":"205","Edit8":")" +
                           std::string(1'000'000, '9') + "\"}\n";
                },
                Sink::file, 1,
                "String 型から Double 型へのバリアント型変換でのオーバーフローエラー"},
        RunCase{"litres_without_distance",
                "195/65R15 205/55R16 --litres 40",
                ExitStatus::done,
                "",
                {},
                Sink::file,
                4,
                "給油量 40（リットル）  燃費は計算できません（--distance の距離がありません）"},
        RunCase{"invalid_utf8", "--batch", ExitStatus::passFailed, "",
                [] { return std::string("{\"Edit1\":\"\xc3\x28\"}\n"); }, Sink::file, 1,
                "UTF-8 として読めません（11 バイト目 0xC3: 文字が途中で切れています）"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
