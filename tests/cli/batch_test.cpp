#include "cli/batch.h"
#include "numtext/decimal_separator.h"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace tavrino::cli {
namespace {

struct BatchResult {
    ExitStatus status;
    std::vector<std::string> lines;
};

BatchResult batch(const std::string& input) {
    numtext::setDecimalSeparator('.');
    std::ostringstream out;
    BatchResult result{runBatch(readText(input), out), {}};
    std::istringstream answers(out.str());
    for (std::string line; std::getline(answers, line);) {
        result.lines.push_back(line);
    }
    return result;
}

TEST(Batch, AnswersAFullComparisonWithTheTextsTheWindowShows) {
    const auto result =
        batch(R"({"Edit1":"195","ComboBox1":"65","ComboBox3":"15","Edit2":"205","ComboBox2":"55",)"
              R"("ComboBox4":"16","Edit8":"100","Edit13":"1000","Edit5":"40"})"
              "\n");
    EXPECT_EQ(result.status, ExitStatus::done);
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_EQ(
        result.lines[0],
        R"({"Edit3":"634.5","Edit4":"631.9","Edit10":"99.6","Edit15":"995.9","Edit7":"24.89",)"
        R"("Edit6":"約 0.41%　小さいです","Edit6Color":"clRed","error":null})");
}

TEST(Batch, ReportsThePassErrorWithWhatThePassLeft) {
    const auto result =
        batch(R"({"Edit1":"195","ComboBox1":"65","ComboBox3":"15","Edit2":"205","ComboBox2":"55",)"
              R"("ComboBox4":"16","Edit13":"1000","Edit5":"0","Edit6":"約 6.44%　大きいです",)"
              R"("Edit6Color":"clBlue"})"
              "\n"
              R"({"Edit1":"abc"})"
              "\n");
    EXPECT_EQ(result.status, ExitStatus::done)
        << "a pass that ends in an error is an answer, not bad input";
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(
        result.lines[0],
        R"({"Edit3":"634.5","Edit4":"631.9","Edit10":"","Edit15":"995.9","Edit7":"",)"
        R"("Edit6":"約 6.44%　大きいです","Edit6Color":"clBlue","error":{"kind":"EZeroDivide",)"
        R"("message":"0 による浮動小数点数除算","shown":"0 による浮動小数点数除算."}})");
    EXPECT_EQ(result.lines[1],
              R"({"Edit3":"","Edit4":"","Edit10":"","Edit15":"","Edit7":"","Edit6":"",)"
              R"("Edit6Color":"clWindowText","error":{"kind":"EConvertError",)"
              R"("message":"'abc' は整数ではありません","shown":"'abc' は整数ではありません."}})");
}

TEST(Batch, MissingListsTakeTheirStartEntries) {
    const auto result = batch(R"({"Edit1":"175","Edit2":"0"})");
    ASSERT_EQ(result.lines.size(), 1u);
    const auto answer = nlohmann::json::parse(result.lines[0]);
    EXPECT_EQ(answer["Edit3"], "635.6");
    EXPECT_EQ(answer["Edit4"], "355.6");
}

TEST(Batch, ReadsLinesUpToTheLimitAndPassesOverLongerOnes) {
    numtext::setDecimalSeparator('.');
    // 16 bytes, 17 bytes, then a last line without a newline.
    const std::string input = R"({"Edit1":"195"} )"
                              "\n"
                              R"({"Edit1":"1950"} )"
                              "\n"
                              R"({"Edit2":"205"})";
    std::ostringstream out;
    EXPECT_EQ(runBatch(readText(input), out, 16), ExitStatus::passFailed);
    std::istringstream answers(out.str());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(answers, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["Edit3"], "667.6");
    EXPECT_EQ(lines[1]["error"]["message"], "行が長すぎます（1 行は 16 バイトまで）");
    EXPECT_EQ(lines[1]["error"]["line"], 2);
    EXPECT_EQ(lines[2]["Edit4"], "683.6");
}

// Reads of one byte at a time split every line across reads: the answers are the same.
TEST(Batch, AnswersTheSameWhateverTheReadsReturn) {
    const std::string input = R"({"Edit1":"195"})"
                              "\n"
                              R"({"Edit1":")" +
                              std::string(40, '1') +
                              "\"}\n"
                              R"({"Edit2":"205"})";
    std::ostringstream whole, byteByByte;
    EXPECT_EQ(runBatch(readText(input), whole, 32), ExitStatus::passFailed);
    const auto text = readText(input);
    EXPECT_EQ(
        runBatch([&](std::span<char> buffer) { return text(buffer.first(1)); }, byteByByte, 32),
        ExitStatus::passFailed);
    const std::string answers = whole.str();
    EXPECT_EQ(byteByByte.str(), answers);
    EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 3);
}

// A read that fails after some lines: every whole line read is answered, the line cut short is
// not, and the failure names the input, how far it got and the system's reason.
TEST(Batch, AReadErrorEndsTheBatchAfterAnsweringEveryLineRead) {
    numtext::setDecimalSeparator('.');
    const auto text = readText(R"({"Edit1":"195"})"
                               "\n"
                               R"({"Edit1":"205"})"
                               "\n"
                               R"({"Edit1":"2)");
    bool failed = false;
    const auto failing = [&](std::span<char> buffer) {
        const ReadResult got = text(buffer.first(std::min<std::size_t>(buffer.size(), 10)));
        failed = failed || got.bytes == 0;
        return failed ? ReadResult{0, EIO} : got;
    };
    std::ostringstream out;
    try {
        runBatch(failing, out);
        ADD_FAILURE() << "no InputFailure";
    } catch (const InputFailure& e) {
        EXPECT_STREQ(e.what(),
                     "標準入力を読めません（2 行目まで答えた後で 入出力エラーです [EIO]）");
    }
    std::istringstream answers(out.str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(answers, line);)
        lines.push_back(nlohmann::json::parse(line)["Edit3"]);
    EXPECT_EQ(lines, (std::vector<std::string>{"667.6", "683.6"}));
}

struct BadLineCase {
    const char* name;
    std::string line;
    std::string message;
};

void PrintTo(const BadLineCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchBadLine : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(BatchBadLine, GetsAnErrorLineAndTheBatchGoesOn) {
    const auto& c = GetParam();
    const auto result = batch(c.line + "\n" + R"({"Edit1":"195"})" + "\n");
    EXPECT_EQ(result.status, ExitStatus::passFailed);
    ASSERT_EQ(result.lines.size(), 2u);
    const auto bad = nlohmann::json::parse(result.lines[0]);
    EXPECT_EQ(bad, (nlohmann::json{
                       {"error", {{"kind", "BadInput"}, {"message", c.message}, {"line", 1}}}}));
    EXPECT_EQ(nlohmann::json::parse(result.lines[1])["Edit3"], "667.6");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BatchBadLine,
    ::testing::Values(
        BadLineCase{"empty", "", "JSON として読めません（1 バイト目）"},
        BadLineCase{"not_json", "Edit1=195", "JSON として読めません（1 バイト目）"},
        BadLineCase{"invalid_utf8", "{\"Edit1\":\"\xff\"}",
                    "UTF-8 として読めません（11 バイト目 0xFF: UTF-8 に現れないバイトです）"},
        BadLineCase{"array", R"(["195"])", "JSON のオブジェクトではありません"},
        BadLineCase{"number_value", R"({"Edit1":195})", "'Edit1' の値が文字列ではありません"},
        BadLineCase{"output_as_input", R"({"Edit3":"634.5"})",
                    "'Edit3' は入力の名前ではありません"},
        BadLineCase{"unknown_key", R"({"edit1":"195"})", "'edit1' は入力の名前ではありません"},
        BadLineCase{"not_a_list_item", R"({"ComboBox1":"66"})",
                    "'66' は ComboBox1 の項目にありません"},
        BadLineCase{"wheel_list_item_in_aspect_list", R"({"ComboBox2":"15"})",
                    "'15' は ComboBox2 の項目にありません"},
        // An escaped NUL is a character of the text: the message quotes it whole.
        BadLineCase{"escaped_nul_in_a_list_item", R"({"ComboBox1":"65\u0000"})",
                    std::string("'65\0' は ComboBox1 の項目にありません", 47)},
        BadLineCase{"escaped_nul_in_a_key", R"({"Edit1\u0000":"195"})",
                    std::string("'Edit1\0' は入力の名前ではありません", 48)},
        BadLineCase{"unknown_colour", R"({"Edit6Color":"clGreen"})",
                    "'clGreen' は Edit6Color の色ではありません"},
        BadLineCase{"repeated_key", R"({"Edit1":"195","Edit1":"205"})", "'Edit1' が 2 度あります"},
        BadLineCase{"repeated_colour", R"({"Edit6Color":"clRed","Edit6Color":"clRed"})",
                    "'Edit6Color' が 2 度あります"},
        BadLineCase{"object_value", R"({"Edit1":{"Edit2":"205"}})",
                    "'Edit1' の値が文字列ではありません"},
        BadLineCase{"number_beyond_double", R"({"Edit1":1e400})",
                    "'Edit1' の値が文字列ではありません"},
        BadLineCase{"number_beyond_double_alone", "-1e400", "JSON のオブジェクトではありません"},
        BadLineCase{"second_object", R"({"Edit1":"195"}{"Edit2":"205"})",
                    "JSON として読めません（16 バイト目）"},
        BadLineCase{"nul_between_objects",
                    std::string("{\"Edit1\":\"195\"}\0{\"Edit2\":\"205\"}", 31),
                    "NUL 文字（0x00）があります（16 バイト目）"},
        // Reading stops at the first key a field set cannot have, whatever follows it.
        BadLineCase{"unknown_key_before_broken_json", R"({"Edit1":"195","x":1e400,)",
                    "'x' は入力の名前ではありません"},
        BadLineCase{"utf8_continuation_first", "{\"Edit1\":\"\x80\"}",
                    "UTF-8 として読めません（11 バイト目 0x80: 文字の先頭にない続きのバイトです）"},
        BadLineCase{"utf8_cut_short", "{\"Edit1\":\"\xe3\x81\"}",
                    "UTF-8 として読めません（11 バイト目 0xE3: 文字が途中で切れています）"},
        BadLineCase{"utf8_overlong", "{\"Edit1\":\"\xe0\x80\xaf\"}",
                    "UTF-8 として読めません（11 バイト目 0xE0: 必要より長い符号化です）"},
        BadLineCase{
            "utf8_surrogate", "{\"Edit1\":\"\xed\xa0\x80\"}",
            "UTF-8 として読めません（11 バイト目 0xED: サロゲート（U+D800〜U+DFFF）の符号化です）"},
        BadLineCase{"utf8_beyond_unicode", "{\"Edit1\":\"\xf4\x90\x80\x80\"}",
                    "UTF-8 として読めません（11 バイト目 0xF4: U+10FFFF を超える符号化です）"},
        BadLineCase{"too_long", "{\"Edit1\":\"" + std::string(maxLineBytes, '1') + "\"}",
                    "行が長すぎます（1 行は 1048576 バイトまで）"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrino::cli
