#include "tests/support/separator_scope.h"
#include "tyre/approved_rims.h"
#include "tyre/input_error.h"
#include "tyre/wheel.h"
#include "tyre/wheel_change.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace tavrino::tyre {
namespace {

struct Written {
    const char* text;
    const char* normalised;
    double width_in;
    double offset_mm;
};

TEST(Wheel, ReadsTheFormsShopsWrite) {
    const Written cases[] = {
        {"7J+48", "7J+48", 7, 48},
        {"7.5J+35", "7.5J+35", 7.5, 35},
        {"17x7J+48", "17×7J+48", 7, 48},
        {"17×7.0J インセット48", "17×7J+48", 7, 48},
        {"16x6.5J 5-114.3 +45", "16×6.5J+45 5-114.3", 6.5, 45},
        {"16×6.5 J 5H-114.3 50", "16×6.5J+50 5-114.3", 6.5, 50}, // a bare number is the inset
        {"17x7J+48 4/100", "17×7J+48 4-100", 7, 48},
        {"8J-10", "8J-10", 8, -10},
        {"8J アウトセット10", "8J-10", 8, -10},
        {"8J+0", "8J+0", 8, 0},
        {"8J-0", "8J+0", 8, 0},
        {"8J ゼロセット", "8J+0", 8, 0},
        {"8JJ ET35", "8JJ+35", 8, 35},
        {"12x4.00B+40", "12×4B+40", 4, 40},
        {"１７×７Ｊ＋４８", "17×7J+48", 7, 48},
        {"８Ｊ　アウトセット１０", "8J-10", 8, -10},
        {"8J−10", "8J-10", 8, -10}, // the minus sign of Japanese text
        {"15J+100", "15J+100", 15, 100},
        {"3J-100", "3J-100", 3, -100},
        {"7J+42.5", "7J+42.5", 7, 42.5},
        // The diameter after the width, where an offset follows it.
        {"6.5J-16 +45", "16×6.5J+45", 6.5, 45},
        {"6.5J 16 +45", "16×6.5J+45", 6.5, 45},
        {"6.5Jx16 ET45", "16×6.5J+45", 6.5, 45},
        {"7J-17 インセット48", "17×7J+48", 7, 48},
        {"8J-10 -5", "10×8J-5", 8, -5},
        {"6.5J 45", "6.5J+45", 6.5, 45},                  // a number alone is still the inset
        {"6.5J 5-114.3 +45", "6.5J+45 5-114.3", 6.5, 45}, // and a bolt pattern its own
    };
    for (const Written& c : cases) {
        SCOPED_TRACE(c.text);
        const Wheel wheel = parseWheel(c.text);
        EXPECT_EQ(wheel.normalised(), c.normalised);
        EXPECT_EQ(wheel.width_in, c.width_in);
        EXPECT_EQ(wheel.offset_mm, c.offset_mm);
        EXPECT_FALSE(wheel.offset_mm == 0 && std::signbit(wheel.offset_mm)); // no "-0"
    }
}

struct Refused {
    std::string text;
    std::string message;
};

TEST(Wheel, RefusesNamingThePart) {
    const Refused cases[] = {
        {"", "ホイールが空です（例 7J+48）"},
        {"J+48",
         "ホイール 'J+48' のリム幅が読めません：'J+48' は数字ではありません（例 7J+48 の 7）"},
        {"7+48", "ホイール '7+48' のリム幅 7 の後に J が必要です（例 7J+48）"},
        {"7.3J+48", "ホイール '7.3J+48' のリム幅 7.3J は 0.5 J 刻みではありません（例 6.5J）"},
        {"2.5J+20", "ホイール '2.5J+20' のリム幅 2.5J は範囲外です（3〜15 J）"},
        {"15.5J+20", "ホイール '15.5J+20' のリム幅 15.5J は範囲外です（3〜15 J）"},
        {"7J+101", "ホイール '7J+101' のインセット +101 mm は範囲外です（-100〜+100 mm）"},
        {"7J アウトセット100.5",
         "ホイール '7J アウトセット100.5' のインセット -100.5 mm は範囲外です（-100〜+100 mm）"},
        {"7J 120", "ホイール '7J 120' のインセット +120 mm は範囲外です（-100〜+100 mm）"},
        {"7J+42.55", "ホイール '7J+42.55' のインセット +42.55 mm は 0.1 mm 単位までです"},
        {"7J",
         "ホイール '7J' のインセットがありません（例 7J+48、8J アウトセット10、8J ゼロセット）"},
        {"7J 5-114.3", "ホイール '7J 5-114.3' のインセットがありません（例 7J+48、8J "
                       "アウトセット10、8J ゼロセット）"},
        {"7J+48 +45", "ホイール '7J+48 +45' のインセットが 2 つあります"},
        {"6.5J-16 +45 +40", "ホイール '6.5J-16 +45 +40' のインセットが 2 つあります"},
        {"6.5J-31 +45", "ホイール '6.5J-31 +45' のインセットが 2 つあります"}, // past 30 inches
        {"16x6.5J-16 +45", "ホイール '16x6.5J-16 +45' のインセットが 2 つあります"},
        {"7J+", "ホイール '7J+' の'+' の後に mm の数が必要です（例 7J+48、8J アウトセット10）"},
        {"7J+48 5-", "ホイール '7J+48 5-' のボルト穴 5 の後に P.C.D. が必要です（例 5-114.3）"},
        {"7J+48 abc", "ホイール '7J+48 abc' の 'abc' が読めません（例 16x6.5J 5-114.3 +45）"},
        {"35x7J+48", "ホイール '35x7J+48' のホイール径 35 インチは範囲外です（10〜30 の整数）"},
        {"17.5x7J+48",
         "ホイール '17.5x7J+48' のホイール径 17.5 インチは範囲外です（10〜30 の整数）"},
        {std::string(41, '7'),
         "ホイール '" + std::string(40, '7') + "…' が長すぎます（41 文字。40 文字まで）"},
        {"7J\xff", "ホイールに UTF-8 として読めないバイトがあります（3 バイト目）"},
        {std::string("7J+48\0abc", 9),
         "ホイール '7J+48\\u0000abc' の '\\u0000abc' が読めません（例 16x6.5J 5-114.3 +45）"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseWheel(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(TyreOnRim, MeasuringRimsArePublishedOnes) {
    const std::pair<const char*, double> published[] = {
        // Tire Rack, "Tire Specs Explained: Measuring Rim Width",
        // https://www.tirerack.com/tires/tiretech/techpage.jsp?techid=199
        {"P175/75R14", 5},
        {"P195/75R15", 5.5},
        {"P215/75R15", 6},
        {"P235/75R15", 6.5},
        {"P225/75R15", 6},
        {"P225/70R15", 6.5},
        {"P225/65R16", 6.5},
        {"P225/60R15", 6.5},
        {"P225/55R15", 7},
        {"P225/50R15", 7},
        {"P225/45R17", 7.5},
        {"P225/40R18", 8},
        // https://tirerack.com/upgrade-garage/what-is-the-rim-width-range-for-a-tire
        {"205/60R15", 6},
        // http://www.tyresizecalculator.com/wheels/what-is-the-measuring-rim-width
        {"235/45R17", 8},
        // JATMA Year Book as quoted in https://ameblo.jp/3dcadcae/entry-12907403107.html
        {"245/40R19", 8.5},
        {"255/35R19", 9},
        {"275/35R19", 9.5},
        // https://hibinoauto.com/blogs/kiji/hyojyn
        {"165/50R16", 5},
        // https://vehiclestire.com/what-size-rim-to-buy-for-tire-size-205-55r16-2/
        {"205/55R16", 6.5},
        // https://neotires.com/what-rim-width-fits-your-tire-range-limits-and-fitment-check
        {"225/65R17", 6.5},
        // The middle of Toyo's approved range, its measuring rim: the Open Country M/T size
        // table, https://cdn.shopify.com/s/files/1/0790/9773/files/
        // SIZES_AND_SPECIFICATIONS_-_Open_Country_MT.pdf (LT385/70R16's 11.0 the rule puts at
        // 11.5)
        {"LT235/85R16", 6.5},
        {"LT245/75R16", 7},
        {"LT255/85R16", 7},
        {"LT265/75R16", 7.5},
        {"LT285/75R16", 8},
        {"LT305/70R16", 9},
        {"LT315/75R16", 8.5},
        {"LT255/75R17", 7},
    };
    for (const auto& [size, rim] : published) {
        SCOPED_TRACE(size);
        EXPECT_EQ(measuringRimIn(parseSize(size)), rim);
    }
    EXPECT_FALSE(measuringRimIn(parseSize("31x10.50R15"))); // listed size by size
}

constexpr const char* toyoMt = "https://cdn.shopify.com/s/files/1/0790/9773/files/"
                               "SIZES_AND_SPECIFICATIONS_-_Open_Country_MT.pdf";
constexpr const char* tirebloggerPair = "https://tireblogger.com/215-60r16-vs-205-65r16-tire-size/";
constexpr const char* performancePlus =
    "Performance Plus Tire, https://www.performanceplustire.com/"
    "Blog/what-does-17x7-mean-for-rims-complete-wheel-"
    "measurement-guide";
constexpr const char* inch18 = "https://vehiclestire.com/what-size-rims-fit-18-inch-tires";
constexpr const char* tireSizeGuide = "https://tiresizeguide.com/165-55r13-in-inches/";

struct PublishedRims {
    const char* size;
    double low_in;
    double high_in;
    const char* source;
};

// Approved rim widths published size by size; where the rule around the measuring rim
// (0.5J below to 1J above) gives the same range, so does `rule`.
const struct {
    PublishedRims published;
    bool rule;
} publishedRims[] = {
    {{"245/40R19", 8, 9.5, "JATMA Year Book, https://ameblo.jp/3dcadcae/entry-12907403107.html"},
     true},
    {{"165/50R16", 4.5, 6, "https://hibinoauto.com/blogs/kiji/hyojyn"}, true},
    {{"205/55R16", 5.5, 7.5,
      "TRA, https://vehiclestire.com/what-size-rim-to-buy-for-tire-size-"
      "205-55r16-2/"},
     false},
    {{"205/60R15", 5.5, 7.5,
      "Tire Rack, https://tirerack.com/upgrade-garage/what-is-the-rim-width-range-for-a-tire"},
     false},
    {{"245/45R20", 7.5, 9,
      "America's Tire, https://www.americastire.com/learn/measuring-rim-width"},
     true},
    {{"195/65R15", 5.5, 7,
      "http://www.tyresizecalculator.com/charts/tire-width-for-a-wheel-rim-size-chart"},
     true},
    {{"215/45R17", 7, 8, "tireslover.com, https://tireslover.com/215-45r17-tire-size/"}, false},
    {{"225/65R17", 6, 8,
      "Neo Tires, https://neotires.com/what-rim-width-fits-your-tire-range-limits-and-fitment-"
      "check"},
     false},
    {{"195/65R16", 5.5, 7.5, "https://tyrecalculator.pages.dev/tires/195-65r16"}, false},
    // tireslover.com gives the pair wider ranges; the narrower ones are taken.
    {{"205/65R16", 6, 7.5, tirebloggerPair}, false},
    {{"215/60R16", 5.5, 7.5, tirebloggerPair}, false},
    {{"155/65R13", 4.5, 5.5, "https://tireblogger.com/155-65r13-in-inches/"}, false},
    {{"175/70R14", 5, 6, "https://wheelstire.com/what-size-rim-for-175-70r14-tire"}, false},
    {{"205/55R15", 5.5, 7.5, "https://radialzone.com/tires/size/s/205-55r15/"}, false},
    {{"165/55R15", 4.5, 5.5, "https://car.awaisora.com/3ad2df8f-cf33-4864-8aa6-4b27c34ba69a"},
     false},
    {{"205/45R17", 6.5, 7.5, performancePlus}, false},
    {{"225/45R17", 7, 8.5, performancePlus}, true},
    {{"205/40R18", 7, 8, inch18}, false},
    {{"215/40R18", 7, 8.5, inch18}, true},
    {{"215/35R18", 7, 8.5, inch18}, true},
    {{"225/40R18", 7.5, 9, "https://wheelstire.com/what-rim-size-for-tire-225-40r18"}, true},
    {{"165/55R13", 4.5, 6, tireSizeGuide}, true},
    {{"155/55R14", 4.5, 5.5, tireSizeGuide}, false},
    {{"145/70R12", 3.5, 5, tireSizeGuide}, false},
    {{"135/80R12", 3.5, 4.5, tireSizeGuide}, false},
    {{"175/55R13", 5, 6, tireSizeGuide}, false},
    {{"175/50R13", 5, 6, tireSizeGuide}, false},
    {{"155/70R12", 4, 5, tireSizeGuide}, false},
    {{"135/70R13", 3.5, 4.5, tireSizeGuide}, false},
    {{"145/60R13", 4, 5, tireSizeGuide}, false},
    {{"195/45R13", 6, 7.5, tireSizeGuide}, true},
    {{"195/40R14", 6.5, 7.5, tireSizeGuide}, false},
    {{"165/60R12", 4.5, 6, tireSizeGuide}, true},
    {{"195/80R15 107/105L LT", 5, 6.5, "https://hiace-sgl.net/maintenance/tires/"}, true},
    {{"215/65R16C 109/107T", 6, 7.5, "https://hiace-sgl.net/maintenance/tires/"}, true},
    {{"215/60R17C 109/107T", 6, 7.5, "https://hiace-sgl.net/maintenance/tires/"}, true},
    // Toyo Tires, the Open Country M/T size table (toyoMt below).
    {{"LT235/85R16 120/116P", 6, 7.5, toyoMt}, true},
    {{"LT245/75R16 120/116P", 6.5, 8, toyoMt}, true},
    {{"LT255/85R16 123/120P", 6.5, 8, toyoMt}, true},
    {{"LT265/75R16 123P", 7, 8, toyoMt}, false},
    {{"LT285/75R16 126P", 7.5, 9, toyoMt}, true},
    {{"LT305/70R16 124P", 8, 9.5, toyoMt}, false},
    {{"LT315/75R16 127Q", 8, 10, toyoMt}, false},
    {{"LT385/70R16 130Q", 10, 12, toyoMt}, false},
    {{"LT255/75R17 111/108Q", 6.5, 8.5, toyoMt}, false},
};

// Flotation sizes: the ranges of their metric twins in the same table, and ranges published
// size by size; no rule.
TEST(ApprovedRims, ArePublishedForTheseFlotationSizes) {
    const PublishedRims published[] = {
        {"33x10.00R16", 6.5, 8, toyoMt},
        {"33x11.50R16 LT", 7.5, 9, toyoMt},
        {"33.0x12.00R16", 8, 9.5, toyoMt},
        {"35x12.50R16 LT", 8, 10, toyoMt},
        {"38x14.50R16", 10, 12, toyoMt},
        {"33x12.50R15 108Q LT", 8.5, 11,
         "https://wheelstire.com/what-size-rims-fits-33-x-12-5-x-15-tires"},
        {"33x12.50R20 114Q LT", 8.5, 11,
         "Performance Plus Tire, https://www.performanceplustire.com/Blog/detail/929/"
         "What_Size_Tire_is_a_33_1250_R20_Exact_Measurements_and_Metric_Equivalents"},
        {"35x12.50R20 121Q LT", 8.5, 11,
         "https://vehiclestire.com/what-size-rim-for-a-35x12.5x20-tire"},
        {"35x12.50R22 121Q LT", 8.5, 11, "https://tireblogger.com/35x12-5r22-to-metric/"},
    };
    for (const PublishedRims& p : published) {
        SCOPED_TRACE(std::string(p.size) + " " + p.source);
        const auto rims = approvedRims(parseSize(p.size));
        ASSERT_TRUE(rims);
        EXPECT_EQ(rims->source, RimRangeSource::Published);
        EXPECT_EQ(rims->range.low_in, p.low_in);
        EXPECT_EQ(rims->range.high_in, p.high_in);
    }
    // No range read for these: another wheel diameter, another width.
    EXPECT_FALSE(approvedRims(parseSize("33x12.50R17"))) << "no range read for it";
    EXPECT_FALSE(approvedRims(parseSize("35x13.50R20"))) << "no range read for it";
}

TEST(ApprovedRims, ArePublishedOnesWhereKnown) {
    for (const auto& [p, rule] : publishedRims) {
        SCOPED_TRACE(std::string(p.size) + " " + p.source);
        const Size size = parseSize(p.size);
        const auto rims = approvedRims(size);
        ASSERT_TRUE(rims);
        EXPECT_EQ(rims->source, RimRangeSource::Published);
        EXPECT_EQ(rims->range.low_in, p.low_in);
        EXPECT_EQ(rims->range.high_in, p.high_in);
        // Each published range holds its measuring rim.
        EXPECT_TRUE(rims->range.holds(*measuringRimIn(size)));
        // Where the rule gives the same range.
        const double measuring = *measuringRimIn(size);
        EXPECT_EQ(measuring - ruleBelowMeasuringIn == p.low_in &&
                      measuring + ruleAboveMeasuringIn == p.high_in,
                  rule);
    }
}

// Every metric size has a range: the rule's where none is published, said to be so. A
// flotation size has none.
TEST(ApprovedRims, FollowTheRuleElsewhere) {
    const struct {
        const char* size;
        double low_in;
        double high_in;
    } ruled[] = {
        {"185/55R16", 5.5, 7}, {"185/60R15", 5, 6.5},   {"155/65R14", 4, 5.5},
        {"165/65R14", 4.5, 6}, {"355/25R24", 12.5, 14}, {"145R12 6PR", 3.5, 5},
        {"245/40R18", 8, 9.5}, {"205/60R16", 5.5, 7},   {"LT265/70R17 121/118S", 7.5, 9},
    };
    for (const auto& r : ruled) {
        SCOPED_TRACE(r.size);
        const auto rims = approvedRims(parseSize(r.size));
        ASSERT_TRUE(rims);
        EXPECT_EQ(rims->source, RimRangeSource::MeasuringRimRule);
        EXPECT_EQ(rims->range.low_in, r.low_in);
        EXPECT_EQ(rims->range.high_in, r.high_in);
    }
    EXPECT_FALSE(approvedRims(parseSize("31x10.50R15 109S")));
    // The van size without "C" is another tyre: the rule, not the C size's published range;
    // the same for a passenger size with an LT size's numbers.
    EXPECT_EQ(approvedRims(parseSize("215/65R16"))->source, RimRangeSource::MeasuringRimRule);
    EXPECT_EQ(approvedRims(parseSize("265/75R16"))->source, RimRangeSource::MeasuringRimRule);
}

TEST(TyreOnRim, SectionWidthGrowsTwoFifthsOfTheRim) {
    // UN R30 6.1.1.1 with K = 0.4: about 5 mm for each half inch of rim.
    EXPECT_EQ(sectionWidthOnRim(parseSize("205/55R16"), 6.5), 205);
    EXPECT_DOUBLE_EQ(sectionWidthOnRim(parseSize("205/55R16"), 7), 205 + 0.4 * 12.7);
    EXPECT_DOUBLE_EQ(sectionWidthOnRim(parseSize("205/55R16"), 5.5), 205 - 0.4 * 25.4);
    EXPECT_EQ(sectionWidthOnRim(parseSize("31x10.50R15"), 10), 266.7); // no measuring rim known
}

TEST(WheelChange, MovesTheFacesOfTheRim) {
    // 8J+35 to 9J+30: the outer face 17.7 mm out, the inner face 7.7 mm in.
    const Size size = parseSize("225/45R17");
    const WheelChange change = compareWheels(size, parseWheel("8J+35"), size, parseWheel("9J+30"),
                                             std::nullopt, std::nullopt);
    EXPECT_EQ(change.outer_change_mm, 17.7);
    EXPECT_EQ(change.inner_change_mm, 7.7);
    // 225/45R17 is measured on 7.5J: 230.08 mm on 8J, 240.24 mm on 9J.
    EXPECT_EQ(change.standard.section_width_mm, 230.1);
    EXPECT_EQ(change.comparison.section_width_mm, 240.2);
    EXPECT_EQ(change.tyre_outer_change_mm, 10.1);
    EXPECT_FALSE(change.protrusion);
    // 225/45R17's published range, 7J to 8.5J.
    EXPECT_EQ(change.standard.rim_approved, true);
    EXPECT_EQ(change.comparison.rim_approved, false);
    EXPECT_EQ(change.comparison.approved_rim_source, RimRangeSource::Published);
}

TEST(WheelChange, FlagsARimOutsideTheApprovedRange) {
    const Size size = parseSize("245/40R19");
    const WheelChange change = compareWheels(size, parseWheel("19x8.5J+45"), size,
                                             parseWheel("19x10J+40"), std::nullopt, std::nullopt);
    // 19.05 mm wider each side and 5 mm less inset: 24.05 mm, a half that rounds up.
    EXPECT_EQ(change.outer_change_mm, 24.1);
    EXPECT_EQ(change.inner_change_mm, 14.1);
    EXPECT_EQ(change.standard.rim_approved, true);
    EXPECT_EQ(change.comparison.rim_approved, false);
    EXPECT_EQ(change.warnings, std::vector<std::string>{"比較タイヤ 245/40R19 のリム幅 10J は"
                                                        "適用リム幅（8J〜9.5J）の外です"});
}

// A rim far outside any range is said to take no such tyre: 3J under 355/25R24.
TEST(WheelChange, SaysARimFarOutsideTakesNoSuchTyre) {
    const Size size = parseSize("355/25R24");
    const WheelChange change = compareWheels(size, parseWheel("24x13J+40"), size,
                                             parseWheel("24x3J+40"), std::nullopt, std::nullopt);
    EXPECT_EQ(change.standard.rim_approved, true);
    EXPECT_EQ(change.warnings,
              std::vector<std::string>{"比較タイヤ 355/25R24 のリム幅 3J は適用リム幅の目安"
                                       "（12.5J〜14J）から大きく外れ、このタイヤは組めません"});
}

TEST(WheelChange, ProtrusionPassesBelowTenMillimetres) {
    // The same tyre and rim 10 mm further out: it stands out by 10 mm minus today's gap.
    const Size size = parseSize("225/45R17");
    const struct {
        double clearance_mm;
        double tyre_mm;
        bool pass;
    } cases[] = {{0, 10, false}, {0.1, 9.9, true}, {-0.1, 10.1, false}, {25, -15, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clearance_mm);
        const WheelChange change = compareWheels(size, parseWheel("8J+35"), size,
                                                 parseWheel("8J+25"), c.clearance_mm, std::nullopt);
        ASSERT_TRUE(change.protrusion);
        EXPECT_EQ(change.protrusion->tyre_mm, c.tyre_mm);
        EXPECT_EQ(change.protrusion->pass, c.pass);
        EXPECT_EQ(change.warnings.empty(), c.pass);
    }
}

// The allowance of 保安基準 第18条 / 細目告示 (2017) by the vehicle's kind: less than 10 mm for
// a passenger car, none for a goods vehicle; a light-truck or van tyre with no kind given is
// not judged.
struct KindCase {
    const char* tyre;
    double clearance_mm; // the same tyre and rim 10 mm further out
    std::optional<VehicleKind> vehicle;
    std::optional<bool> pass;
};

class ProtrusionByVehicle : public ::testing::TestWithParam<KindCase> {};

TEST_P(ProtrusionByVehicle, AppliesTheAllowanceOnlyToAPassengerCar) {
    const KindCase& c = GetParam();
    const Size size = parseSize(c.tyre);
    const Wheel wheel = parseWheel(std::to_string(size.wheel_inch) + "x6J+35");
    const Wheel out = parseWheel(std::to_string(size.wheel_inch) + "x6J+25");
    const WheelChange change = compareWheels(size, wheel, size, out, c.clearance_mm, c.vehicle);
    ASSERT_TRUE(change.protrusion);
    EXPECT_EQ(change.protrusion->pass, c.pass);
    EXPECT_EQ(change.protrusion->reason.empty(), c.pass.has_value());
    EXPECT_EQ(change.warnings.empty(), c.pass == true);
}

constexpr auto passenger = VehicleKind::Passenger, goods = VehicleKind::Goods;

INSTANTIATE_TEST_SUITE_P(
    Boundaries, ProtrusionByVehicle,
    ::testing::Values(KindCase{"195/65R15", 0.1, passenger, true},    // 9.9 mm
                      KindCase{"195/65R15", 0, passenger, false},     // 10.0 mm
                      KindCase{"195/65R15", 0.1, std::nullopt, true}, // a passenger tyre: as a car
                      KindCase{"195/65R15", 0, std::nullopt, false},  //
                      KindCase{"195/65R15", 10, goods, true},         // 0 mm: flush
                      KindCase{"195/65R15", 9.9, goods, false},       // 0.1 mm
                      KindCase{"195/80R15 107/105L LT", 5, goods, false},    // 5 mm
                      KindCase{"195/80R15 107/105L LT", 5, passenger, true}, //
                      KindCase{"195/80R15 107/105L LT", 5, std::nullopt, std::nullopt},
                      KindCase{"195/80R15 107/105L LT", 10, std::nullopt,
                               true}, // nothing stands out
                      KindCase{"195/80R15C 106/104R", 9.9, std::nullopt, std::nullopt},
                      KindCase{"195/80R15C 106/104R", 12, goods, true})); // 2 mm inside

TEST(WheelChange, ReadsTheVehicleKind) {
    EXPECT_EQ(parseVehicleKind("passenger"), VehicleKind::Passenger);
    EXPECT_EQ(parseVehicleKind("乗用"), VehicleKind::Passenger);
    EXPECT_EQ(parseVehicleKind("Goods"), VehicleKind::Goods);
    EXPECT_EQ(parseVehicleKind("ｇｏｏｄｓ"), VehicleKind::Goods);
    EXPECT_EQ(parseVehicleKind("貨物"), VehicleKind::Goods);
    try {
        parseVehicleKind("truck");
        ADD_FAILURE() << "accepted";
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(),
                     "車の種類 'truck' は読めません（passenger（乗用）か goods（貨物））");
    }
}

TEST(WheelChange, RefusesAWheelOfAnotherDiameter) {
    try {
        compareWheels(parseSize("195/65R15"), parseWheel("15x6J+45"), parseSize("205/55R16"),
                      parseWheel("17x7J+48"), std::nullopt, std::nullopt);
        ADD_FAILURE() << "accepted";
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), "ホイール 17×7J+48 の径 17 インチは比較タイヤ 205/55R16 のリム径 16 "
                               "インチと違います");
    }
}

TEST(WheelChange, ReadsTheClearance) {
    EXPECT_EQ(parseClearance("12"), 12);
    EXPECT_EQ(parseClearance("-3.5"), -3.5);
    EXPECT_EQ(parseClearance("＋５"), 5);
    EXPECT_FALSE(std::signbit(parseClearance("-0")));
    for (const char* text : {"", "abc", "1.", ".5", "1e3", "--1"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parseClearance(text), InputError);
    }
    EXPECT_THROW(parseClearance("200.1"), InputError);
    EXPECT_THROW(parseClearance("3.25"), InputError); // gaps are measured to 0.1 mm
    EXPECT_THROW(parseClearance("5,5"), InputError);  // the separator is "."
}

// Where the report writes "5,5 mm", "5,5" reads as 5.5; "." stays a point, as in "6.5J".
TEST(WheelChange, ReadsNumbersWithTheCommaTheReportWrites) {
    const tavrino::testing::SeparatorScope comma(',');
    EXPECT_EQ(parseClearance("5,5"), 5.5);
    EXPECT_EQ(parseClearance("-3,5"), -3.5);
    EXPECT_EQ(parseClearance("5.5"), 5.5);
    EXPECT_EQ(parseWheel("15x6,5J+45,5").width_in, 6.5);
    EXPECT_EQ(parseWheel("15x6,5J+45,5").offset_mm, 45.5);
    EXPECT_EQ(parseWheel("16x6.5J 5-114.3 +45").width_in, 6.5);
    EXPECT_THROW(parseClearance("5,"), InputError);
    try {
        parseClearance(",5");
        ADD_FAILURE() << "accepted";
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), "フェンダーまでの隙間 ',5' は数ではありません（mm で、内側が正。例 "
                               "12、-3,5）");
    }
}

} // namespace
} // namespace tavrino::tyre
