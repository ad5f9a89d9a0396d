#include "tyre/load_pressure.h"
#include "tyre/ply_rating.h"

#include <gtest/gtest.h>

namespace tavrino::tyre {
namespace {

struct Equivalence {
    const char* printed;
    const char* equivalent;
    int load_index;
    int dual_load_index;
    double load_kg; // the single wheel's load published for the ply rating
    const char* source;
};

void PrintTo(const Equivalence& e, std::ostream* os) {
    *os << e.printed;
}

class PlyRating : public ::testing::TestWithParam<Equivalence> {};

// A ply-rated size without a service description reads as the light-truck size shops and
// makers state it equals: its load indices, and a light-truck tyre, kept in its printed form.
TEST_P(PlyRating, ReadsThePublishedEquivalent) {
    const Equivalence& e = GetParam();
    SCOPED_TRACE(e.source);
    const Size size = parseSize(e.printed);
    const auto equivalent = plyRatingEquivalent(size);
    ASSERT_TRUE(equivalent);
    EXPECT_EQ(equivalent->equivalent, e.equivalent);
    EXPECT_EQ(size.load_index, e.load_index);
    EXPECT_EQ(size.dual_load_index, e.dual_load_index);
    EXPECT_EQ(size.load_kg, e.load_kg);
    EXPECT_TRUE(size.service_from_ply_rating);
    EXPECT_TRUE(size.lightTruck());
    EXPECT_EQ(parseSize(size.normalised()).load_index, e.load_index) << "reads back alike";
    // The equivalent's own indices, so both carry the same.
    const Size light = parseSize(e.equivalent);
    EXPECT_EQ(size.load_kg, light.load_kg);
    EXPECT_EQ(size.dual_load_kg, light.dual_load_kg);
    // A light-truck tyre is not judged on the passenger-car tables.
    EXPECT_FALSE(loadTableOf(size));
}

INSTANTIATE_TEST_SUITE_P(
    Published, PlyRating,
    ::testing::Values(
        Equivalence{"145R12 6PR", "145/80R12 80/78N LT", 80, 78, 450,
                    "https://crescotire.com/blog/commercial-vehicle-guide/"
                    "02-kei-truck-van-standard, 450 kg: https://ll-international-trade.com/"
                    "archives/4197, https://jidoshaseibi.com/vehicle-inspection/loadindex"},
        Equivalence{"145R12 6PR LT", "145/80R12 80/78N LT", 80, 78, 450,
                    "https://mitsuchi.xsrv.jp/?p=21251"},
        Equivalence{"１４５Ｒ１２ ６ＰＲ", "145/80R12 80/78N LT", 80, 78, 450,
                    "full-width, https://crescotire.com/blog/commercial-vehicle-guide/"
                    "02-kei-truck-van-standard"},
        Equivalence{"165R13 8PR LT", "165/80R13 94/93N LT", 94, 93, 670,
                    "https://www.cockpit.co.jp/shop/satsumakaiduka/diary/96421/, "
                    "670 kg: https://jidoshaseibi.com/vehicle-inspection/loadindex"}));

// What is not published stays without a load index, and a printed service description is the
// tyre's own.
TEST(PlyRating, GivesNoLoadWhereNoneIsPublished) {
    for (const char* text : {"155R13 8PR LT", "145R12 8PR", "145R12 4PR", "185R14C 8PR"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseSize(text).load_index);
    }
    EXPECT_TRUE(parseSize("155R13 8PR").lightTruck());
    EXPECT_FALSE(parseSize("145R12 4PR").lightTruck()) << "a passenger car's ply rating";
    const Size own = parseSize("145R12 78/76N 6PR");
    EXPECT_EQ(own.load_index, 78);
    EXPECT_FALSE(own.service_from_ply_rating);
    EXPECT_EQ(own.normalised(), "145R12 78/76N 6PR");
}

} // namespace
} // namespace tavrino::tyre
