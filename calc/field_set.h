#pragma once

#include <string>
#include <string_view>

// The calculator's whole state: the texts of the window's controls, each named by its control.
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

// Font colours of the size message in Edit6.
enum class Colour { clWindowText, clBlue, clRed, clBlack };

std::string_view fieldName(Field field);
std::string_view colourName(Colour colour);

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
