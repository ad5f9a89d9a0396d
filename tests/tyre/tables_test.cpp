#include "tyre/load_index.h"
#include "tyre/speed_symbol.h"

#include <gtest/gtest.h>

namespace tavrino::tyre {
namespace {

// The published load-index table, 60 to 126, in kg.
TEST(LoadIndex, MatchesThePublishedTable) {
    const int published[] = {250,  257,  265,  272,  280,  290,  300,  307,  315,  325,  335,  345,
                             355,  365,  375,  387,  400,  412,  425,  437,  450,  462,  475,  487,
                             500,  515,  530,  545,  560,  580,  600,  615,  630,  650,  670,  690,
                             710,  730,  750,  775,  800,  825,  850,  875,  900,  925,  950,  975,
                             1000, 1030, 1060, 1090, 1120, 1150, 1180, 1215, 1250, 1285, 1320, 1360,
                             1400, 1450, 1500, 1550, 1600, 1650, 1700};
    for (int index = 60; index <= 126; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(loadKg(index), published[index - 60]);
    }
    EXPECT_EQ(loadKg(59), std::nullopt);
    EXPECT_EQ(loadKg(127), std::nullopt);
}

TEST(SpeedSymbol, MatchesThePublishedTable) {
    const std::pair<char, int> published[] = {
        {'L', 120}, {'M', 130}, {'N', 140}, {'P', 150}, {'Q', 160}, {'R', 170}, {'S', 180},
        {'T', 190}, {'U', 200}, {'H', 210}, {'V', 240}, {'W', 270}, {'Y', 300}};
    for (const auto& [symbol, kmh] : published) {
        SCOPED_TRACE(symbol);
        const auto rating = speedRating(symbol, false);
        ASSERT_TRUE(rating);
        EXPECT_EQ(rating->kmh, kmh);
        EXPECT_FALSE(rating->above);
        EXPECT_EQ(speedRating(static_cast<char>(symbol - 'A' + 'a'), false)->kmh, kmh);
    }
    EXPECT_EQ(speedRating('X', false), std::nullopt);
    EXPECT_EQ(speedRating('Z', false), std::nullopt);
}

TEST(SpeedSymbol, BracketsAndZrMeanAbove) {
    const SpeedRating y = *speedRating('Y', false);
    const SpeedRating bracketedY = *speedRating('Y', true);
    EXPECT_EQ(bracketedY.symbol, "(Y)");
    EXPECT_EQ(bracketedY.kmh, 300);
    EXPECT_TRUE(bracketedY.above);
    EXPECT_TRUE(y.lowerThan(bracketedY));
    EXPECT_FALSE(bracketedY.lowerThan(y));

    const SpeedRating zr = zrRating();
    EXPECT_TRUE(speedRating('V', false)->lowerThan(zr));
    EXPECT_TRUE(zr.lowerThan(*speedRating('W', false)));
    EXPECT_FALSE(zr.lowerThan(zr));
}

} // namespace
} // namespace tavrino::tyre
