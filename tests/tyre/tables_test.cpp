#include "tyre/load_index.h"
#include "tyre/speed_symbol.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tavrino::tyre {
namespace {

// Figures as tyre makers print them, from each part of the table.
TEST(LoadIndex, CarriesThePublishedLoads) {
    const std::pair<int, double> published[] = {
        {0, 45},    {1, 46.2},   {19, 77.5},  {53, 206},   {60, 250},   {87, 545},   {91, 615},
        {100, 800}, {126, 1700}, {127, 1750}, {135, 2180}, {141, 2575}, {147, 3075}, {150, 3350}};
    for (const auto& [index, kg] : published) {
        SCOPED_TRACE(index);
        EXPECT_EQ(loadKg(index), kg);
    }
    EXPECT_EQ(loadKg(-1), std::nullopt);
    EXPECT_EQ(loadKg(151), std::nullopt);
}

// The table is a series of preferred numbers: it rises with every index, and 80 indices up
// carry ten times the load (as published, within a rounding of the printed figures).
TEST(LoadIndex, RisesAndTenfoldsEveryEightyIndices) {
    for (int index = lowestLoadIndex + 1; index <= highestLoadIndex; ++index) {
        SCOPED_TRACE(index);
        EXPECT_GT(*loadKg(index), *loadKg(index - 1));
        if (index + 80 <= highestLoadIndex) {
            EXPECT_NEAR(*loadKg(index + 80), 10 * *loadKg(index), 5);
        }
    }
}

TEST(SpeedSymbol, MatchesThePublishedFigures) {
    const std::pair<const char*, int> published[] = {{"A1", 5},  {"A8", 40}, {"B", 50},  {"J", 100},
                                                     {"K", 110}, {"L", 120}, {"Q", 160}, {"T", 190},
                                                     {"U", 200}, {"H", 210}, {"V", 240}, {"W", 270},
                                                     {"Y", 300}, {"a4", 20}, {"h", 210}};
    for (const auto& [symbol, kmh] : published) {
        SCOPED_TRACE(symbol);
        const auto rating = speedRating(symbol, false);
        ASSERT_TRUE(rating);
        EXPECT_EQ(rating->kmh, kmh);
        EXPECT_FALSE(rating->above);
    }
    for (const char* unknown : {"A", "A9", "I", "O", "X", "Z", "HH", ""}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(speedRating(unknown, false), std::nullopt);
    }
    EXPECT_EQ(speedSymbolLength("A8 LT"), 2u);
    EXPECT_EQ(speedSymbolLength("H XL"), 1u);
    EXPECT_EQ(speedSymbolLength("X"), 0u);
}

// Every symbol of the message's list is in the table, in rising order of speed.
TEST(SpeedSymbol, TheListedSymbolsRise) {
    int previous = 0;
    for (const char* symbol :
         {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "B", "C", "D", "E", "F", "G", "J",
          "K",  "L",  "M",  "N",  "P",  "Q",  "R",  "S",  "T", "U", "H", "V", "W", "Y"}) {
        SCOPED_TRACE(symbol);
        const int kmh = speedRating(symbol, false)->kmh;
        EXPECT_GT(kmh, previous);
        previous = kmh;
    }
}

TEST(SpeedSymbol, BracketsAndZrMeanAbove) {
    const SpeedRating y = *speedRating("Y", false);
    const SpeedRating bracketedY = *speedRating("Y", true);
    EXPECT_EQ(bracketedY.symbol, "(Y)");
    EXPECT_EQ(bracketedY.kmh, 300);
    EXPECT_TRUE(bracketedY.above);
    EXPECT_TRUE(y.lowerThan(bracketedY));
    EXPECT_FALSE(bracketedY.lowerThan(y));

    const SpeedRating zr = zrRating();
    EXPECT_TRUE(speedRating("V", false)->lowerThan(zr));
    EXPECT_TRUE(zr.lowerThan(*speedRating("W", false)));
    EXPECT_FALSE(zr.lowerThan(zr));
}

} // namespace
} // namespace tavrino::tyre
