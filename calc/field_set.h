#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The calculator's whole state: the texts of the window's controls, each named by its control.
// This file is the one place that lists the fields: adding one means adding it here.
namespace tavrino::calc {

enum class Field {
    // inputs
    Edit1,     // standard width, mm
    ComboBox1, // standard aspect ratio, %
    ComboBox3, // standard wheel size, inch
    Edit2,     // comparison width, mm
    ComboBox2, // comparison aspect ratio, %
    ComboBox4, // comparison wheel size, inch
    Edit8,     // speedometer reading, km/h
    Edit13,    // trip-meter reading, km
    Edit5,     // litres refuelled
    // outputs
    Edit3,  // standard outer diameter, mm
    Edit4,  // comparison outer diameter, mm
    Edit6,  // size message
    Edit10, // actual speed, km/h
    Edit15, // actual distance, km
    Edit7,  // fuel economy, km/L
};

// The control names, in the order of the enumeration.
inline constexpr std::array<std::string_view, 15> fieldNames = {
    "Edit1", "ComboBox1", "ComboBox3", "Edit2", "ComboBox2", "ComboBox4", "Edit8", "Edit13",
    "Edit5", "Edit3",     "Edit4",     "Edit6", "Edit10",    "Edit15",    "Edit7"};
inline constexpr std::size_t fieldCount = fieldNames.size();

// What the user types or picks, in reading order: the two tyres, the meter readings, the litres.
inline constexpr std::array inputFields = {Field::Edit1, Field::ComboBox1, Field::ComboBox3,
                                           Field::Edit2, Field::ComboBox2, Field::ComboBox4,
                                           Field::Edit8, Field::Edit13,    Field::Edit5};
// What the pass writes: the numbers, then the size message.
inline constexpr std::array outputFields = {Field::Edit3,  Field::Edit4, Field::Edit10,
                                            Field::Edit15, Field::Edit7, Field::Edit6};
static_assert(inputFields.size() + outputFields.size() == fieldCount);

// Font colours of the size message in Edit6.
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
