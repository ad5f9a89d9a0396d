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

} // namespace
