#pragma once

// The one character that real text reading and real text writing use as decimal point.
// It is read from the environment's numeric locale before the first pass and again when the
// desktop announces changed settings; nothing in the calculation changes it.
namespace tavrino::numtext {

char decimalSeparator() noexcept;
void setDecimalSeparator(char separator) noexcept;

// Reads the separator of the numeric locale that the environment names (LC_ALL, LC_NUMERIC,
// LANG): its first character; "." when that locale gives none or its separator does not start
// with an ASCII character.
void readDecimalSeparator();

} // namespace tavrino::numtext
