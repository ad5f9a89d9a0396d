#pragma once

// Where the platform keeps the user's decimal separator. Each platform has one source file
// for it; without any, the separator stays ".".
namespace tavrino::numtext {

// The first character of the decimal separator of the numeric locale that the environment
// names, or "." when there is none that a number text of single bytes can hold.
char localeDecimalSeparator();

} // namespace tavrino::numtext
