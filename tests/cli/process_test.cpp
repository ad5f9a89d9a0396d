// Runs the built tavrino-cli as a process, the way scripts and other tools use it: what the
// process adds to the front ends' code is its arguments, its streams and its exit status.
#include "cli/tyre_report.h"
#include "numtext/decimal_separator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// `arguments` are fixed texts of the tests, never outside input.
Outcome run(const std::string& arguments, const std::string& input = "") {
    // ctest runs these tests side by side, and other build trees may run them too: each run of
    // each test gets files of its own.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    const std::string base =
        ::testing::TempDir() + "tavrino_cli_" + std::to_string(getpid()) + "_" + test;
    const std::string in = base + ".in", out = base + ".out", err = base + ".err";
    std::ofstream(in, std::ios::binary) << input;
    const std::string command = std::string("LC_ALL=C '") + TAVRINO_CLI + "' " + arguments + " <'" +
                                in + "' >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
    for (const std::string& file : {in, out, err})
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

struct ExitCase {
    const char* name;
    const char* arguments;
    int status;
    const char* err = nullptr; // the whole standard error, where it matters
};

void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

class CliExitStatus : public ::testing::TestWithParam<ExitCase> {};

// 0 for an answer, 1 for an error of the calculation, 2 for a command line it cannot take.
TEST_P(CliExitStatus, SaysWhatWentWrong) {
    const ExitCase& c = GetParam();
    const Outcome result = run(c.arguments);
    EXPECT_EQ(result.status, c.status) << result.err;
    if (c.err != nullptr) {
        EXPECT_EQ(result.err, c.err);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliExitStatus,
    ::testing::Values(ExitCase{"comparison", "195/65R15 205/55R16", 0, ""},
                      ExitCase{"help", "--help", 0, ""},
                      ExitCase{"pass_error", "195/65R15 205/55R16 --distance 1000 --litres 0", 1,
                               "tavrino-cli: 0 による浮動小数点数除算.\n"},
                      ExitCase{"tyre_off_the_lists", "195/66R15 205/55R16", 2,
                               "tavrino-cli: '195/66R15' の偏平率 66 は選べません（30〜100）\n"},
                      ExitCase{"one_tyre", "195/65R15", 2},
                      ExitCase{"separator_of_two_characters",
                               "--decimal-separator ab 195/65R15 205/55R16", 2},
                      ExitCase{"unknown_option", "--sped 100 195/65R15 205/55R16", 2}),
    [](const auto& info) { return std::string(info.param.name); });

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

// A few hundred generated field sets, good and bad: one answer line for every input line.
TEST(CliProcess, BatchAnswersEveryLineOfAMixedInput) {
    const std::array<const char*, 12> widths = {
        "195", "205",        "",  " ",      "abc",         "-254",
        "$AF", "2147483648", "0", "１７５", "-2147483648", "0x7FFFFFFF"};
    const std::array<const char*, 12> readings = {"",    "100",   "0",   "abc",  "1E400", "1E5000",
                                                  "-50", "1e-46", "1,5", "4e38", " ",     "123.45"};
    const std::array<const char*, 7> aspects = {"30", "55", "65", "80", "82", "100", "66"};
    const std::array<const char*, 6> wheels = {"10", "14", "15", "16", "30", "31"};
    const std::array<const char*, 5> junk = {"", "not json", "[1,2]", R"({"Edit1":1})",
                                             R"({"Edit99":"1"})"};
    std::mt19937 random(20261215);
    const auto pick = [&](const auto& pool) { return pool[random() % pool.size()]; };

    std::string input;
    std::vector<bool> expectBad;
    for (int i = 0; i < 400; ++i) {
        if (random() % 8 == 0) {
            input += std::string(pick(junk)) + "\n";
            expectBad.push_back(true);
            continue;
        }
        const std::string aspect = pick(aspects), wheel = pick(wheels);
        nlohmann::json line = {{"Edit1", pick(widths)},   {"Edit2", pick(widths)},
                               {"ComboBox1", aspect},     {"ComboBox4", wheel},
                               {"Edit8", pick(readings)}, {"Edit13", pick(readings)},
                               {"Edit5", pick(readings)}};
        input += line.dump() + "\n";
        expectBad.push_back(aspect == "66" || wheel == "31");
    }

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
    EXPECT_EQ(keys(report), (std::vector<std::string>{
                                "standard", "comparison", "difference_mm", "difference_percent",
                                "speedometer", "inspection_japan", "unece_r39", "warnings"}));
    EXPECT_EQ(
        keys(report["standard"]),
        (std::vector<std::string>{"size", "width_mm", "aspect_percent", "wheel_inch", "sidewall_mm",
                                  "diameter_mm", "circumference_mm", "revolutions_per_km",
                                  "load_index", "load_kg", "speed_symbol", "speed_kmh"}));
    EXPECT_EQ(report["comparison"]["size"], "205/55R16");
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

    const Outcome found = run("--alternatives 195/65R15 --wheels 16,17 --limit 2 --json");
    ASSERT_EQ(found.status, 0) << found.err;
    const auto list = nlohmann::ordered_json::parse(found.out);
    EXPECT_EQ(keys(list), (std::vector<std::string>{"standard", "alternatives"}));
    EXPECT_EQ(list["standard"]["size"], "195/65R15");
    ASSERT_EQ(list["alternatives"].size(), 2u);
    EXPECT_EQ(
        keys(list["alternatives"][0]),
        (std::vector<std::string>{"size", "diameter_mm", "difference_mm", "difference_percent",
                                  "actual_kmh_at_40", "inspection_pass"}));
    EXPECT_EQ(list["alternatives"][1]["size"], "225/45R17");
}

TEST(CliProcess, AlternativesListTheRankedSizes) {
    const Outcome result =
        run("--alternatives 195/65R15 --wheels 16,17 --widths 185-225 --limit 3");
    ASSERT_EQ(result.status, 0) << result.err;
    const auto out = lines(result.out);
    ASSERT_EQ(out.size(), 7u);
    EXPECT_EQ(out[3], "サイズ     外径 (mm)  差 (mm)  差 (%)  40 km/h での実速度  車検");
    EXPECT_EQ(out[4], "225/45R17      634.3     -0.2   -0.03               39.99  適合");
    EXPECT_EQ(out[5], "185/55R17      635.3     +0.8   +0.13               40.05  適合");
    EXPECT_EQ(out[6], "205/50R17      636.8     +2.3   +0.36               40.14  適合");
}

TEST(CliProcess, BadArgumentsExitTwoNamingTheArgument) {
    const std::pair<std::string, std::string> cases[] = {
        {"'195/65R15 91X' 205/55R16",
         "tavrino-cli: 標準タイヤ: タイヤサイズ '195/65R15 91X' の速度記号 'X' "
         "は表にありません（L、M、N、P、Q、R、S、T、U、H、V、W、Y、(Y)）\n"},
        {"195/65R15 '205/55R16 127V'", "tavrino-cli: 比較タイヤ: タイヤサイズ '205/55R16 127V' "
                                       "のロードインデックス 127 は表にありません（60〜126）\n"},
        {"--alternatives 195/65R15 --within abc",
         "tavrino-cli: --within: 許容差 'abc' は数ではありません（% で、例 3）\n"},
        {"--alternatives 195/65R15 --within=-1",
         "tavrino-cli: --within: 許容差 '-1' は範囲外です（0〜50 %）\n"},
        {"--alternatives 195/65R15 --widths 225-185",
         "tavrino-cli: --widths: 幅の範囲 '225-185' は逆さまです（狭い方が先：185-225）\n"},
        {"--alternatives 195/65R15 --wheels 16,31",
         "tavrino-cli: --wheels: ホイール径の一覧 '16,31' の 31 インチは範囲外です（10〜24）\n"},
        {"--alternatives 195/65 --limit 3",
         "tavrino-cli: --alternatives: タイヤサイズ '195/65' の偏平率 65 の後に R（または "
         "ZR、'-'、'/'）とホイール径が必要です（例 195/65R15）\n"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments);
        const Outcome result = run(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, message);
        EXPECT_EQ(result.out, "");
    }
    // Options out of place are refused, not ignored.
    for (const char* arguments :
         {"--within 3 195/65R15 205/55R16", "--alternatives 195/65R15 205/55R16",
          "195/65R15 205/55R16 --json --speed 100", "--batch --details"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(run(arguments).status, 2);
    }
}

// A size text of 26,000 characters once overflowed the stack of a recursive matcher.
TEST(CliProcess, AHugeTyreArgumentIsAPlainError) {
    const Outcome result = run("195/65R15 " + std::string(26000, '5'));
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "tavrino-cli: 比較タイヤ: タイヤサイズ '" + std::string(40, '5') +
                              "…' が長すぎます（26000 文字。40 文字まで）\n");
}

TEST(CliProcess, HelpShowsAnExampleOfEachTyreOption) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* example :
         {"--details）", "--details --json）", "--alternatives 195/65R15）", "--within 2）",
          "--wheels 16,17）", "--widths 185-225）", "--limit 5）"}) {
        EXPECT_NE(help.out.find(example), std::string::npos) << example;
    }
}

} // namespace
