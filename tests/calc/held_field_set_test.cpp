#include "calc/held_field_set.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "numtext/errors.h"
#include "tests/support/field_texts.h"
#include "tests/support/separator_scope.h"

#include <gtest/gtest.h>
#include <map>

namespace tavrino::calc {
namespace {

using enum Field;

// The controls, counting the texts written into each.
class CountedControls : public MemoryFieldSet {
public:
    void write(Field output, std::string_view text) override {
        ++writes[output];
        MemoryFieldSet::write(output, text);
    }
    std::map<Field, int> writes;
};

const testing::FieldTexts workedExample = {
    {standardWidth, "195"},   {standardAspectRatio, "65"},   {standardWheelSize, "15"},
    {comparisonWidth, "205"}, {comparisonAspectRatio, "55"}, {comparisonWheelSize, "16"},
    {speedometer, "100"},     {tripMeter, "1000"},           {litres, "40"}};

TEST(HeldFieldSet, ShowsEachOutputOnceWithTheTextOfAPassWithoutHolding) {
    const testing::SeparatorScope point('.');
    MemoryFieldSet direct;
    testing::fill(direct, workedExample);
    Recalculate(direct);

    CountedControls controls;
    testing::fill(controls, workedExample);
    HeldFieldSet held(controls);
    Recalculate(held);
    // Until the pass ends the controls keep their texts, and the pass reads back its own.
    EXPECT_TRUE(controls.writes.empty());
    EXPECT_EQ(held.text(standardDiameter), "634.5");
    EXPECT_EQ(controls.text(standardDiameter), "");

    const HeldFieldSet::Shown shown = held.show();
    EXPECT_TRUE(shown.messageWritten);
    EXPECT_EQ(shown.changed, (std::vector{standardDiameter, comparisonDiameter, sizeMessage,
                                          actualSpeed, actualDistance, fuelEconomy}));
    for (const Field output : outputFields) {
        EXPECT_EQ(controls.text(output), direct.text(output)) << fieldName(output);
        EXPECT_EQ(controls.writes[output], 1) << fieldName(output);
    }
    EXPECT_EQ(controls.messageColour(), direct.messageColour());

    // The same pass again changes nothing and writes nothing, but still writes the message.
    controls.writes.clear();
    Recalculate(held);
    const HeldFieldSet::Shown again = held.show();
    EXPECT_TRUE(again.changed.empty());
    EXPECT_TRUE(again.messageWritten);
    EXPECT_TRUE(controls.writes.empty());
}

TEST(HeldFieldSet, AnErrorShowsWhatThePassWroteBeforeIt) {
    const testing::SeparatorScope point('.');
    CountedControls controls;
    testing::fill(
        controls,
        {{standardWidth, "195"}, {comparisonWidth, "205"}, {litres, "0"}, {tripMeter, "1000"}});
    HeldFieldSet held(controls);
    EXPECT_THROW(Recalculate(held), numtext::Exception);
    const HeldFieldSet::Shown shown = held.show();
    EXPECT_EQ(controls.text(standardDiameter), "667.6");
    EXPECT_FALSE(shown.changed.empty());
    // Nothing is held for the next pass.
    EXPECT_TRUE(held.show().changed.empty());
}

} // namespace
} // namespace tavrino::calc
