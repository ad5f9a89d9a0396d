#pragma once

#include "exact/exact_value.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An independent model of the calculator's number texts and arithmetic, built on exact values
// with every rounding explicit. It shares no code with the production libraries.
namespace tavrino::exact {

// An error of the modelled system: its kind ("EOverflow") and its message as stored.
struct Failure {
    std::string kind;
    std::string message;
};

std::optional<std::int32_t> readInteger(std::string_view text);

// Real text reading: digit by digit and power by power, each step rounded to the 64-bit
// significand. Empty when the text is rejected.
std::optional<ExactValue> readReal(std::string_view text, char separator);

// The number parser of the text product: the exact decimal value rounded once to double.
struct Parsed {
    enum class Status { ok, noNumber, outOfRange };
    Status status = Status::noNumber;
    ExactValue value;
};
Parsed parseNumber(std::string_view text, char separator);

std::string writeReal(const ExactValue& value, char separator);
std::string cutDigits(std::string_view text, int decimals);

// These throw Failure.
ExactValue toSingle(const ExactValue& value);
ExactValue toDouble(const ExactValue& value);
ExactValue divide(const ExactValue& dividend, const ExactValue& divisor); // extended quotient
ExactValue textProduct(std::string_view text, const ExactValue& factor, char separator);

// The outer diameter as the double that the pass writes.
ExactValue outerDiameter(std::int32_t width, std::int32_t aspect, std::int32_t wheel);

// The constants, each the value of its format nearest to the decimal.
const ExactValue& doubleNear25point4();
const ExactValue& extendedNear0point0001();
const ExactValue& doubleNear0point05();
const ExactValue& doubleNear0point00005();

// One recalculation pass over a field set held as texts by control name ("Edit1",
// "ComboBox1", ...), recording each step that changes it as "write Edit3 634.5",
// "clear Edit3" or "colour clBlue". Stops at the first failure, which it returns.
struct PassRecord {
    std::vector<std::string> steps;
    std::optional<Failure> failure;
};
PassRecord recalculate(std::map<std::string, std::string>& fields, char separator);

} // namespace tavrino::exact
