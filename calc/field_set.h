#pragma once

#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

// The calculator's whole state: the texts of the window's controls. A field is named here for
// what it holds; `fieldTable` gives its names at the edges. This file is the one place that
// lists the fields: adding one means adding it here.
namespace tavrino::calc {

enum class Field {
    // inputs
    standardWidth,         // mm
    standardAspectRatio,   // %
    standardWheelSize,     // inch
    comparisonWidth,       // mm
    comparisonAspectRatio, // %
    comparisonWheelSize,   // inch
    speedometer,           // the speedometer's reading, km/h
    tripMeter,             // the trip meter's reading, km
    litres,                // litres refuelled
    // outputs
    standardDiameter,   // outer diameter, mm
    comparisonDiameter, // outer diameter, mm
    sizeMessage,        // how the comparison tyre compares in size
    actualSpeed,        // km/h
    actualDistance,     // km
    fuelEconomy,        // km/L
};

enum class Role {
    input,  // the user types or picks it; the pass reads it
    output, // the pass writes it; read-only in the window
};

// A field and its names at the edges.
struct FieldRow {
    Field field;
    Role role;
    // The window's control, also the key of tavrino-cli --batch's lines and answers and the
    // window page's element id.
    std::string_view control;
    // The calculator page's name: the query key and form field of an input, the key of a
    // figure in calculate()'s result. Empty where the page has none: it reads whole sizes.
    std::string_view pageKey;
    // The labels of its row and column, whose captions name it to a screen reader.
    std::array<std::string_view, 2> captions;
    // Its place in what a screen reader is told after a pass (design::Announcements), from 1;
    // 0 for a field that is not told.
    int told = 0;
};

// Every field once: the inputs in reading order (the two tyres, the meter readings, the litres),
// then the outputs in the order --batch writes them (the numbers, then the size message).
inline constexpr FieldRow fieldTable[] = {
    {Field::standardWidth, Role::input, "Edit1", "", {"Label1", "Label3"}},
    {Field::standardAspectRatio, Role::input, "ComboBox1", "", {"Label1", "Label4"}},
    {Field::standardWheelSize, Role::input, "ComboBox3", "", {"Label1", "Label5"}},
    {Field::comparisonWidth, Role::input, "Edit2", "", {"Label2", "Label3"}},
    {Field::comparisonAspectRatio, Role::input, "ComboBox2", "", {"Label2", "Label4"}},
    {Field::comparisonWheelSize, Role::input, "ComboBox4", "", {"Label2", "Label5"}},
    {Field::speedometer, Role::input, "Edit8", "speed", {"Label11", "Label9"}},
    {Field::tripMeter, Role::input, "Edit13", "dist", {"Label11", "Label10"}},
    {Field::litres, Role::input, "Edit5", "litres", {"Label14", "Label17"}},
    {Field::standardDiameter, Role::output, "Edit3", "std_diameter", {"Label1", "Label7"}},
    {Field::comparisonDiameter, Role::output, "Edit4", "cmp_diameter", {"Label2", "Label7"}},
    {Field::actualSpeed, Role::output, "Edit10", "actual_speed", {"Label12", "Label9"}, 2},
    {Field::actualDistance, Role::output, "Edit15", "actual_distance", {"Label12", "Label10"}, 3},
    {Field::fuelEconomy, Role::output, "Edit7", "economy", {"Label16", "Label18"}, 4},
    {Field::sizeMessage, Role::output, "Edit6", "difference", {"Label13"}, 1},
};
inline constexpr std::size_t fieldCount = std::size(fieldTable);

// (Plain loops: the page's compiler has no std::ranges algorithms.)
constexpr const FieldRow& rowOf(Field field) {
    const FieldRow* row = std::begin(fieldTable);
    while (row->field != field)
        ++row;
    return *row;
}

// How many rows have `value` in that column: rowsWith(&FieldRow::role, Role::input).
template <typename Member, typename Value>
consteval std::size_t rowsWith(Member member, Value value) {
    std::size_t count = 0;
    for (const FieldRow& row : fieldTable)
        count += row.*member == value ? 1 : 0;
    return count;
}

namespace internal {
template <Role role> consteval auto fieldsOf() {
    constexpr std::size_t count = rowsWith(&FieldRow::role, role);
    std::array<Field, count> fields{};
    std::size_t next = 0;
    for (const FieldRow& row : fieldTable) {
        if (row.role == role)
            fields[next++] = row.field;
    }
    return fields;
}

consteval bool eachFieldOnce() {
    for (std::size_t i = 0; i < fieldCount; ++i) {
        if (rowsWith(&FieldRow::field, static_cast<Field>(i)) != 1)
            return false;
    }
    return true;
}
} // namespace internal
// fuelEconomy is the last enumerator.
static_assert(fieldCount == static_cast<std::size_t>(Field::fuelEconomy) + 1 &&
                  internal::eachFieldOnce(),
              "one row for each enumerator");

// What the user types or picks, and what the pass writes, in the table's order.
inline constexpr auto inputFields = internal::fieldsOf<Role::input>();
inline constexpr auto outputFields = internal::fieldsOf<Role::output>();

// Font colours of the size message.
enum class Colour { clWindowText, clBlue, clRed, clBlack };
inline constexpr std::array colours = {Colour::clWindowText, Colour::clBlue, Colour::clRed,
                                       Colour::clBlack};

std::string_view fieldName(Field field);
std::optional<Field> fieldNamed(std::string_view name);
std::string_view colourName(Colour colour);
std::optional<Colour> colourNamed(std::string_view name);

// What the pass needs of the window (or of a plain set of texts).
class FieldSet {
public:
    virtual ~FieldSet() = default;

    // The text of an edit, input or output.
    virtual std::string text(Field edit) const = 0;
    // The text of a list's selected entry.
    virtual std::string selectedItem(Field list) const = 0;
    virtual void write(Field output, std::string_view text) = 0;
    virtual void clear(Field output) = 0;
    virtual void setMessageColour(Colour colour) = 0;
};

} // namespace tavrino::calc
