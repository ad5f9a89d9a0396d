#include "calc/list_items.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "model/compare.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"
#include "tyre/input_error.h"
#include "tyre/size.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrino::model {
namespace {

using calc::Field;

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { numtext::setDecimalSeparator('.'); }
};

// The window's own pass over two sizes of its lists and three readings.
Figures windowFigures(const tyre::Size& standard, const tyre::Size& comparison,
                      const std::string& speed, const std::string& distance,
                      const std::string& litres) {
    calc::MemoryFieldSet fields;
    fields.set(Field::standardWidth, std::to_string(static_cast<int>(standard.width_mm)));
    fields.set(Field::standardAspectRatio, std::to_string(standard.aspect_percent));
    fields.set(Field::standardWheelSize, std::to_string(standard.wheel_inch));
    fields.set(Field::comparisonWidth, std::to_string(static_cast<int>(comparison.width_mm)));
    fields.set(Field::comparisonAspectRatio, std::to_string(comparison.aspect_percent));
    fields.set(Field::comparisonWheelSize, std::to_string(comparison.wheel_inch));
    fields.set(Field::speedometer, speed);
    fields.set(Field::tripMeter, distance);
    fields.set(Field::litres, litres);
    calc::Recalculate(fields);
    return Figures(fields);
}

Request readings(std::optional<std::string> standard, std::optional<std::string> comparison,
                 std::string speed, std::string distance, std::string litres) {
    Request request;
    request.standard = std::move(standard);
    request.comparison = std::move(comparison);
    request.speed = std::move(speed);
    request.distance = std::move(distance);
    request.litres = std::move(litres);
    return request;
}

// The same request from a form for drivers, which takes only readings above zero.
Request aboveZero(Request request) {
    request.readings_above_zero = true;
    return request;
}

void expectSame(const Figures& shown, const Figures& window) {
    for (const calc::Field output : calc::outputFields) {
        EXPECT_EQ(shown[output], window[output]) << calc::fieldName(output);
    }
    EXPECT_EQ(shown.sizeColour(), window.sizeColour());
}

// Every size tyre/ reads that the window's lists hold, against two others: the model's
// figures are the window pass's digits.
TEST_F(ModelTest, FiguresAreTheWindowsForEverySizeItsListsHold) {
    const tyre::Size others[] = {tyre::parseSize("195/65R15"), tyre::parseSize("255/35R19")};
    int compared = 0;
    for (int width = 125; width <= 355; width += 5) {
        for (const std::string_view aspect : calc::aspectRatioItems) {
            for (const std::string_view wheel : calc::wheelSizeItems) {
                const std::string text =
                    std::to_string(width) + "/" + std::string(aspect) + "R" + std::string(wheel);
                tyre::Size size;
                try {
                    size = tyre::parseSize(text);
                } catch (const tyre::InputError&) {
                    continue;
                }
                for (const tyre::Size& other : others) {
                    SCOPED_TRACE(text + " against " + other.normalised());
                    const Result result =
                        compare(readings(text, other.normalised(), "100", "1234.5", "40.5"));
                    ASSERT_TRUE(result.errors.empty());
                    ASSERT_TRUE(result.window);
                    const Figures window = windowFigures(size, other, "100", "1234.5", "40.5");
                    expectSame(result.figures, window);
                    expectSame(result.window->figures, window);
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 10000);
}

// The figures a case expects, as the window would show them.
struct Shown {
    const char* standard_diameter;
    const char* comparison_diameter;
    const char* size_message;
    calc::Colour size_colour;
    const char* actual_speed;
    const char* actual_distance;
    const char* fuel_economy;
};

void expectShown(const Figures& figures, const Shown& shown) {
    EXPECT_EQ(figures[Field::standardDiameter], shown.standard_diameter);
    EXPECT_EQ(figures[Field::comparisonDiameter], shown.comparison_diameter);
    EXPECT_EQ(figures[Field::sizeMessage], shown.size_message);
    EXPECT_EQ(figures.sizeColour(), shown.size_colour);
    EXPECT_EQ(figures[Field::actualSpeed], shown.actual_speed);
    EXPECT_EQ(figures[Field::actualDistance], shown.actual_distance);
    EXPECT_EQ(figures[Field::fuelEconomy], shown.fuel_economy);
}

struct Outside {
    const char* standard;
    const char* comparison;
    const char* why;
    Shown figures;
};

// Sizes the lists cannot hold still get every figure, by the same rules on tyre/'s diameters.
TEST_F(ModelTest, FiguresExtendToSizesTheListsCannotHold) {
    const Outside cases[] = {
        {"145R12 6PR",
         "145/80R12 80/78N LT",
         "偏平率の表示がないサイズ",
         {"542.6", "536.8", "約 1.07%　小さいです", calc::Colour::clRed, "98.9", "989.3", "24.73"}},
        {"31x10.50R15 109S",
         "235/75R15 109S",
         "インチ表記のサイズ",
         {"787.4", "733.5", "約 6.85%　小さいです", calc::Colour::clRed, "93.2", "931.5", "23.28"}},
        {"195/65R15",
         "245/25R20",
         "偏平率 25",
         {"634.5", "630.5", "約 0.63%　小さいです", calc::Colour::clRed, "99.4", "993.7", "24.84"}},
    };
    for (const Outside& c : cases) {
        SCOPED_TRACE(c.standard);
        const Result result = compare(readings(c.standard, c.comparison, "100", "1000", "40"));
        EXPECT_TRUE(result.errors.empty());
        EXPECT_FALSE(result.window);
        EXPECT_EQ(result.outside, c.why);
        expectShown(result.figures, c.figures);
        EXPECT_TRUE(result.report);
    }
}

struct Unread {
    const char* name;
    Request request;
    std::vector<std::pair<Input, std::string>> errors; // input and message
    const char* actual_speed;
    const char* actual_distance;
    const char* economy;
};

std::vector<std::pair<Input, std::string>> messagesOf(const Result& result) {
    std::vector<std::pair<Input, std::string>> messages;
    for (const InputError& error : result.errors) {
        messages.emplace_back(error.input, error.message);
    }
    return messages;
}

// Each reading is checked on its own: its error is its own whatever else is wrong, and the
// others still compute.
TEST_F(ModelTest, EachReadingHasItsOwnError) {
    const std::string number = "数字で入力してください（例 ";
    const Unread cases[] = {
        {"bad speed",
         readings("195/65R15", "205/55R16", "abc", "1000", "40"),
         {{Input::speed, "速度: " + number + "100、小数点は「.」）"}},
         "",
         "995.9",
         "24.89"},
        {"bad distance",
         readings("195/65R15", "205/55R16", "100", "x", "40"),
         {{Input::distance, "距離: " + number + "1000、小数点は「.」）"}},
         "99.6",
         "",
         ""},
        {"no litres",
         readings("195/65R15", "205/55R16", "100", "1000", "0"),
         {{Input::litres, "給油量: 0 以外の数を入力してください（例 40）"}},
         "99.6",
         "995.9",
         ""},
        {"no litres and no distance",
         readings("195/65R15", "205/55R16", "100", "", "0"),
         {{Input::litres, "給油量: 0 以外の数を入力してください（例 40）"}},
         "99.6",
         "",
         ""},
        {"every reading bad, no tyres",
         readings(std::nullopt, std::nullopt, "1e99999", "abc", "0"),
         {{Input::speed, "速度: 計算できない大きさの数です。100 のような数を入力してください"},
          {Input::distance, "距離: " + number + "1000、小数点は「.」）"},
          {Input::litres, "給油量: 0 以外の数を入力してください（例 40）"}},
         "",
         "",
         ""},
        {"full-width digits",
         readings("195/65R15", "205/55R16", "１００", "", ""),
         {},
         "99.6",
         "",
         ""},
        {"a size that is none",
         readings("195/6", "205/55R16", "100", "", ""),
         {{Input::standard,
           "標準タイヤ: タイヤサイズ '195/6' の偏平率 6% は範囲外です（20〜100）"}},
         "",
         "",
         ""},
        {"readings at or below zero where a form asks for more",
         aboveZero(readings("195/65R15", "205/55R16", "-5", "0", "-40")),
         {{Input::speed, "速度: 0 より大きい数を入力してください（例 100）"},
          {Input::distance, "距離: 0 より大きい数を入力してください（例 1000）"},
          {Input::litres, "給油量: 0 より大きい数を入力してください（例 40）"}},
         "",
         "",
         ""},
        {"readings above zero where a form asks for them",
         aboveZero(readings("195/65R15", "205/55R16", "100", "1000", "40")),
         {},
         "99.6",
         "995.9",
         "24.89"},
    };
    for (const Unread& c : cases) {
        SCOPED_TRACE(c.name);
        const Result result = compare(c.request);
        auto messages = messagesOf(result);
        ASSERT_EQ(messages.size(), c.errors.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ(messages[i].first, c.errors[i].first);
            EXPECT_EQ(messages[i].second.rfind(c.errors[i].second, 0), 0u) << messages[i].second;
        }
        EXPECT_EQ(result.figures[Field::actualSpeed], c.actual_speed);
        EXPECT_EQ(result.figures[Field::actualDistance], c.actual_distance);
        EXPECT_EQ(result.figures[Field::fuelEconomy], c.economy);
    }
}

struct Named {
    const char* name;
    Request request;
    Input input;
    const char* reason;  // as a command line quotes it after the option
    const char* message; // as a form shows it beside the field
    std::vector<Input> awaited;
};

Request with(Request request, const std::function<void(Request&)>& change) {
    change(request);
    return request;
}

// Each message names its field once, by the name a form gives the field; the results wait for
// the fields that cannot be read, not for a placard pressure that reads but cannot be used.
TEST_F(ModelTest, EachMessageNamesItsFieldOnce) {
    const Request tyres = readings("195/65R15", "205/55R16", "", "", "");
    const Named cases[] = {
        {"a field-free message follows the name",
         readings("195/65R15", "205/55R16", "abc", "", ""),
         Input::speed,
         "String型から Double 型へのバリアント型変換はできません",
         "速度: 数字で入力してください（例 100、小数点は「.」）",
         {Input::speed}},
        {"the reader's subject gives way to the field's name",
         with(tyres, [](Request& r) { r.wheel = "7J"; }),
         Input::wheel,
         "ホイール '7J' のインセットがありません（例 7J+48、8J アウトセット10、8J ゼロセット）",
         "標準タイヤのホイール '7J' のインセットがありません（例 7J+48、8J アウトセット10、8J "
         "ゼロセット）",
         {Input::wheel}},
        {"a message that begins with the name stands",
         with(tyres,
              [](Request& r) {
                  r.wheel = "6J+45";
                  r.new_wheel = "6.5J+45";
                  r.clearance = "3.25";
              }),
         Input::clearance,
         "フェンダーまでの隙間 '3.25' は 0.1 mm 単位までです",
         "フェンダーまでの隙間 '3.25' は 0.1 mm 単位までです",
         {Input::clearance}},
        {"the second comparison tyre is numbered",
         with(readings("195/65R15", "abc", "", "", ""),
              [](Request& r) { r.comparison_number = 2; }),
         Input::comparison,
         "タイヤサイズ 'abc' のタイヤ幅が読めません：'abc' は数字ではありません（例 195/65R15 の "
         "195）",
         "比較タイヤ 2: タイヤサイズ 'abc' のタイヤ幅が読めません：'abc' は数字ではありません（例 "
         "195/65R15 の 195）",
         {Input::comparison}},
        {"a pressure that is none",
         with(tyres, [](Request& r) { r.pressure = "abc"; }),
         Input::pressure,
         "空気圧 'abc' は kPa の整数ではありません（例 230）",
         "指定空気圧 'abc' は kPa の整数ではありません（例 230）",
         {Input::pressure}},
        {"a pressure that reads but a tyre without a load index cannot use",
         with(readings("195/65R15", "205/55R16 91V", "", "", ""),
              [](Request& r) { r.pressure = "230"; }),
         Input::pressure,
         "空気圧の比較には標準タイヤのロードインデックスが必要です（例 195/65R15 91H）",
         "指定空気圧: 空気圧の比較には標準タイヤのロードインデックスが必要です（例 195/65R15 "
         "91H）",
         {}},
    };
    for (const Named& c : cases) {
        SCOPED_TRACE(c.name);
        const Result result = compare(c.request);
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0].input, c.input);
        EXPECT_EQ(result.errors[0].reason, c.reason);
        EXPECT_EQ(result.errors[0].message, c.message);
        EXPECT_EQ(result.awaited, c.awaited);
    }
}

TEST_F(ModelTest, TheResultsWaitForATyreNotGiven) {
    EXPECT_EQ(compare(readings(std::nullopt, std::nullopt, "", "", "")).awaited,
              (std::vector<Input>{Input::standard, Input::comparison}));
    EXPECT_EQ(compare(readings("195/65R15", std::nullopt, "x", "", "")).awaited,
              (std::vector<Input>{Input::comparison, Input::speed}));
    EXPECT_TRUE(compare(readings("195/65R15", "205/55R16", "", "", "")).awaited.empty());
}

// The window's pass ends at its first error and keeps what it wrote, as the window does.
TEST_F(ModelTest, TheWindowPassEndsAtItsFirstError) {
    const Result result = compare(readings("195/65R15", "205/55R16", "abc", "1000", "40"));
    ASSERT_TRUE(result.window);
    EXPECT_EQ(result.window->figures[Field::standardDiameter], "634.5");
    EXPECT_EQ(result.window->figures[Field::actualDistance], "");
    EXPECT_EQ(result.window->figures[Field::sizeMessage], "");
    ASSERT_TRUE(result.window->error);
    EXPECT_THROW(std::rethrow_exception(result.window->error), numtext::EVariantTypeCastError);
}

TEST_F(ModelTest, VerdictsAndWheels) {
    Request request = readings("195/65R15 91H", "205/55R16 91V", "", "", "");
    request.wheel = "15x6J+45";
    request.new_wheel = "16x6.5J+45";
    request.clearance = "5";
    const Result result = compare(request);
    EXPECT_TRUE(result.errors.empty());
    ASSERT_TRUE(result.inspection && result.load && result.speed_rating);
    EXPECT_EQ(result.inspection->text, "適合");
    EXPECT_EQ(result.load->text, "足ります");
    EXPECT_EQ(result.speed_rating->text, "足ります");
    // 40 × 631.9 / 634.5 behind the meter; the window is 10 (40 − 6) / 11 to 40 × 100 / 94.
    EXPECT_EQ(result.inspection->detail,
              "メーター 40 km/h で実速度 39.84 km/h（30.91〜42.55 km/h なら適合。2007年1月1日以降"
              "に製作された車）");
    EXPECT_EQ(result.load->detail, "標準 91（615 kg）、比較 91（615 kg）");
    EXPECT_EQ(result.speed_rating->detail, "標準 H（210 km/h）、比較 V（240 km/h）");
    ASSERT_TRUE(result.wheels);
    const tyre::WheelChange& change = result.wheels->change;
    ASSERT_TRUE(change.protrusion);
    // The fender line is the standard tyre's outer face, half its section outward of a rim
    // centre 45 mm inward of the hub face, and the 5 mm gap beyond it; the new tyre stands
    // out of it by what the verdict says.
    const double standardFace = -45 + change.standard.section_width_mm / 2;
    const double comparisonFace = -45 + change.comparison.section_width_mm / 2;
    EXPECT_NEAR(change.protrusion->fender_line_mm, standardFace + 5, 0.05);
    EXPECT_NEAR(comparisonFace - change.protrusion->fender_line_mm, change.protrusion->tyre_mm,
                0.1);
    // The drawing's title says what the movement and the verdict tables say.
    const tyre::WheelTables& tables = result.wheels->tables;
    EXPECT_EQ(tables.summary.rfind("ホイールとタイヤの断面、", 0), 0u);
    for (const tyre::TableRow& row : tables.protrusion->rows) {
        EXPECT_NE(tables.summary.find(row[0] + " " + row[1]), std::string::npos) << row[0];
    }

    request.new_wheel.reset();
    const Result same = compare(request);
    ASSERT_NE(same.errorOf(Input::newWheel), nullptr);
    EXPECT_FALSE(same.wheels);
    // The standard tyre's wheel stays for a drawing of what can be drawn.
    ASSERT_TRUE(same.standard_wheel);
    EXPECT_EQ(same.standard_wheel->offset_mm, 45);
}

} // namespace
} // namespace tavrino::model
