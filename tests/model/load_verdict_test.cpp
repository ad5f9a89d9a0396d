// The load verdict at the vehicle's placard pressure: the loads from JATMA's standard-load and
// ETRTO's extra-load tables as tyre/load_pressure.cpp cites them (LI 91 600 kg at 230 kPa in
// JATMA's; LI 94 XL 555 kg at 230 kPa and 600 kg from 260 kPa, LI 97 XL 605 kg at 230 kPa in
// ETRTO's), and without the pressure a question for it where the tables differ, or, for a
// pressure outside the standard tyre's table, the reason to check it.
#include "model/compare.h"
#include "numtext/decimal_separator.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tavrino::model {
namespace {

struct LoadCase {
    const char* name;
    const char* standard;
    const char* comparison;
    std::optional<std::string> pressure;
    bool pass;
    bool asks;
    const char* text;
    const char* detail;
    const char* error = nullptr; // the pressure's, beside its field
};

class LoadVerdictTest : public ::testing::TestWithParam<LoadCase> {
protected:
    void SetUp() override { numtext::setDecimalSeparator('.'); }
};

TEST_P(LoadVerdictTest, SaysWhatTheComparisonTyreCarriesAtThePlacardPressure) {
    const LoadCase& c = GetParam();
    Request request;
    request.standard = c.standard;
    request.comparison = c.comparison;
    request.pressure = c.pressure;
    const Result result = compare(request);
    if (c.error) {
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0].input, Input::pressure);
        EXPECT_EQ(result.errors[0].message, c.error);
    } else {
        EXPECT_TRUE(result.errors.empty());
    }
    ASSERT_TRUE(result.load);
    EXPECT_EQ(result.load->pass, c.pass);
    EXPECT_EQ(result.load->asks, c.asks);
    EXPECT_EQ(result.load->text, c.text);
    EXPECT_EQ(result.load->detail, c.detail);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadVerdictTest,
    ::testing::Values(
        LoadCase{"xl_without_pressure", "205/55R16 91V", "225/45R17 94W XL", std::nullopt, false,
                 true, "指定空気圧を入れてください",
                 "標準 91（615 kg）、比較 94（670 kg）。XL とそうでないタイヤは同じ空気圧で支える"
                 "荷重が違います。車の指定空気圧（運転席のドアの開口部などのラベル）を入れると、"
                 "比較タイヤに要る空気圧がわかります"},
        LoadCase{"xl_below_what_it_needs", "205/55R16 91V", "225/45R17 94W XL", "230", false, false,
                 "足りません",
                 "指定空気圧 230 kPa で標準 600 kg、比較 555 kg。225/45R17 94W XL は 260 kPa "
                 "以上にしてください"},
        LoadCase{"xl_at_what_it_needs", "205/55R16 91V", "235/45R17 97W XL", "230", true, false,
                 "足ります",
                 "指定空気圧 230 kPa で標準 600 kg、比較 605 kg。235/45R17 97W XL は 230 kPa "
                 "以上にしてください"},
        LoadCase{"xl_above_the_standard_tyres_table", "205/55R16 91V", "225/45R17 94W XL", "350",
                 false, true, "指定空気圧を確かめてください",
                 "標準 91（615 kg）、比較 94（670 kg）。XL とそうでないタイヤは同じ空気圧で支える"
                 "荷重が違います。空気圧 350 kPa は標準タイヤの表（JATMA 標準、180〜250 kPa）より"
                 "高すぎます",
                 "指定空気圧 350 kPa は標準タイヤの表（JATMA 標準、180〜250 kPa）より高すぎます"},
        LoadCase{"same_table_without_pressure", "195/65R15 91H", "205/55R16 91V", std::nullopt,
                 true, false, "足ります", "標準 91（615 kg）、比較 91（615 kg）"}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrino::model
