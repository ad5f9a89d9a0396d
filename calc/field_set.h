#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The calculator's whole state: the texts of the window's controls. A field is named here for
// what it holds; its control's name ("Edit1") is its name at the edges: the window's and the
// page's controls, the JSON keys. This file is the one place that lists the fields: adding one
// means adding it here.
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

// The control names, in the order of the enumeration.
inline constexpr std::array<std::string_view, 15> fieldNames = {
    "Edit1", "ComboBox1", "ComboBox3", "Edit2", "ComboBox2", "ComboBox4", "Edit8", "Edit13",
    "Edit5", "Edit3",     "Edit4",     "Edit6", "Edit10",    "Edit15",    "Edit7"};
inline constexpr std::size_t fieldCount = fieldNames.size();

// What the user types or picks, in reading order: the two tyres, the meter readings, the litres.
inline constexpr std::array inputFields = {Field::standardWidth,
                                           Field::standardAspectRatio,
                                           Field::standardWheelSize,
                                           Field::comparisonWidth,
                                           Field::comparisonAspectRatio,
                                           Field::comparisonWheelSize,
                                           Field::speedometer,
                                           Field::tripMeter,
                                           Field::litres};
// What the pass writes: the numbers, then the size message.
inline constexpr std::array outputFields = {Field::standardDiameter, Field::comparisonDiameter,
                                            Field::actualSpeed,      Field::actualDistance,
                                            Field::fuelEconomy,      Field::sizeMessage};
static_assert(inputFields.size() + outputFields.size() == fieldCount);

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
