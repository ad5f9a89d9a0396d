#include "tyre/wheel.h"

#include "numtext/decimal_to_double.h"
#include "tyre/full_width.h"
#include "tyre/input_error.h"
#include "tyre/number_text.h"
#include "tyre/text_reader.h"

#include <cmath>
#include <optional>
#include <utility>

namespace tavrino::tyre {

std::string rimWidthText(double inches) {
    return designationText(inches) + "J";
}

std::string Wheel::normalised() const {
    std::string text;
    if (diameter_inch) {
        text = std::to_string(*diameter_inch) + "×";
    }
    text += designationText(width_in) + flange + (offset_mm < 0 ? "-" : "+") +
            designationText(std::fabs(offset_mm));
    if (!bolt_pattern.empty()) {
        text += " " + bolt_pattern;
    }
    return text;
}

namespace {

// The signs and the times sign as typed in Japanese text, in ASCII.
std::string asciiSigns(std::string text) {
    const std::pair<std::string_view, char> signs[] = {
        {"×", 'x'}, {"✕", 'x'}, {"−", '-'}, {"‐", '-'}, {"–", '-'}};
    for (const auto& [sign, ascii] : signs) {
        for (std::size_t at = text.find(sign); at != std::string::npos;
             at = text.find(sign, at + 1)) {
            text.replace(at, sign.size(), 1, ascii);
        }
    }
    return text;
}

double valueOf(std::string_view digits) {
    const numtext::DecimalToDouble converted = numtext::decimalToDouble(digits);
    return converted.inRange ? converted.value : HUGE_VAL;
}

// An offset's digits with their sign, in mm to 0.1 mm and within ±100 mm.
double offsetOf(TextReader& reader, std::string_view digits, double sign) {
    const std::string text = (sign < 0 ? "-" : "+") + std::string(digits);
    const double offset = sign * valueOf(digits);
    if (std::fabs(offset) > largestOffsetMm) {
        reader.fail("インセット " + text + " mm は範囲外です（-100〜+100 mm）");
    }
    const std::size_t point = digits.find('.');
    if (point != std::string_view::npos && digits.size() - point > 2) {
        reader.fail("インセット " + text + " mm は 0.1 mm 単位までです");
    }
    return offset;
}

// The offset after its sign or word: "48" of "+48", of "インセット48".
double readOffset(TextReader& reader, double sign, const char* how) {
    reader.skipBlanks();
    const std::string_view digits = reader.decimal();
    if (digits.empty()) {
        reader.fail(std::string(how) + "の後に mm の数が必要です（例 7J+48、8J アウトセット10）");
    }
    return offsetOf(reader, digits, sign);
}

// "6.5J-16 +45", "6.5J 16 +45", "6.5Jx16 +45": the wheel's diameter after the rim width, as
// shops list wheels. A whole number there is the diameter only where an offset follows it, so
// that "8J-10" stays an outset and "6.5J 45" an inset. How many characters it takes, and the
// diameter; nothing where the text goes on otherwise.
std::optional<std::pair<std::size_t, int>> diameterAfterWidth(const TextReader& reader) {
    std::size_t at = 0;
    while (reader.peek(at) == ' ') {
        ++at;
    }
    const char joint = upper(reader.peek(at));
    if (at == 0 && joint != '-' && joint != 'X' && joint != '*') {
        return std::nullopt;
    }
    if (at == 0) {
        ++at;
    }
    int diameter = 0;
    const std::size_t digitsFrom = at;
    while (isDigit(reader.peek(at)) && at - digitsFrom < 2) {
        diameter = diameter * 10 + (reader.peek(at) - '0');
        ++at;
    }
    if (at == digitsFrom || reader.peek(at) != ' ' || diameter < smallestWheelDiameter ||
        diameter > largestWheelDiameter) {
        return std::nullopt;
    }
    std::size_t next = at;
    while (reader.peek(next) == ' ') {
        ++next;
    }
    const char sign = reader.peek(next);
    TextReader after = reader;
    after.skip(next);
    if (sign != '+' && sign != '-' && !after.startsWith("ET") && !after.startsWith("インセット") &&
        !after.startsWith("オフセット") && !after.startsWith("アウトセット") &&
        !after.startsWith("ゼロセット")) {
        return std::nullopt;
    }
    return std::pair{at, diameter};
}

} // namespace

Wheel parseWheel(std::string_view text) {
    const FoldedText folded = foldFullWidth(text, "ホイール");
    const std::string ascii = withDecimalPoint(asciiSigns(folded.text));
    if (ascii.find_first_not_of(' ') == std::string::npos) {
        throw InputError("ホイールが空です（例 7J+48）");
    }
    if (folded.characters > longestWheelText) {
        throw InputError("ホイール " + quoted(text) + " が長すぎます（" +
                         std::to_string(folded.characters) + " 文字。" +
                         std::to_string(longestWheelText) + " 文字まで）");
    }
    TextReader reader("ホイール", text, ascii);
    Wheel wheel;
    reader.skipBlanks();
    std::string_view width = reader.decimal();
    if (width.empty()) {
        reader.fail("リム幅が読めません：" + quoted(reader.rest()) +
                    " は数字ではありません（例 7J+48 の 7）");
    }
    reader.skipBlanks();
    if (upper(reader.peek()) == 'X' || reader.peek() == '*') { // "17x7J": the diameter first
        reader.skip();
        const double diameter = valueOf(width);
        if (diameter != std::floor(diameter) || diameter < smallestWheelDiameter ||
            diameter > largestWheelDiameter) {
            reader.fail("ホイール径 " + std::string(width) + " インチは範囲外です（" +
                        std::to_string(smallestWheelDiameter) + "〜" +
                        std::to_string(largestWheelDiameter) + " の整数）");
        }
        wheel.diameter_inch = static_cast<int>(diameter);
        reader.skipBlanks();
        width = reader.decimal();
        if (width.empty()) {
            reader.fail("リム幅が読めません：" + quoted(reader.rest()) +
                        " は数字ではありません（例 17x7J+48 の 7）");
        }
        reader.skipBlanks();
    }
    wheel.width_in = valueOf(width);
    if (reader.take("JJ")) {
        wheel.flange = "JJ";
    } else if (reader.take("J")) {
        wheel.flange = "J";
    } else if (reader.take("B")) {
        wheel.flange = "B";
    } else {
        reader.fail("リム幅 " + std::string(width) + " の後に J が必要です（例 7J+48）");
    }
    if (wheel.width_in < narrowestRimIn || wheel.width_in > widestRimIn) {
        reader.fail("リム幅 " + std::string(width) + wheel.flange + " は範囲外です（3〜15 J）");
    }
    if (wheel.width_in * 2 != std::floor(wheel.width_in * 2)) {
        reader.fail("リム幅 " + std::string(width) + wheel.flange +
                    " は 0.5 J 刻みではありません（例 6.5J）");
    }

    if (!wheel.diameter_inch) {
        if (const auto diameter = diameterAfterWidth(reader)) {
            reader.skip(diameter->first);
            wheel.diameter_inch = diameter->second;
        }
    }

    std::optional<double> offset;
    const auto setOffset = [&](double value) {
        if (offset) {
            reader.fail("インセットが 2 つあります");
        }
        offset = value;
    };
    while (true) {
        reader.skipBlanks();
        if (reader.atEnd()) {
            break;
        }
        if (reader.peek() == '+' || reader.peek() == '-') {
            const double sign = reader.peek() == '-' ? -1 : 1;
            reader.skip();
            setOffset(readOffset(reader, sign, sign < 0 ? "'-' " : "'+' "));
        } else if (reader.take("ET") || reader.take("インセット") || reader.take("オフセット")) {
            reader.skipBlanks();
            double sign = 1;
            if (reader.peek() == '+' || reader.peek() == '-') {
                sign = reader.peek() == '-' ? -1 : 1;
                reader.skip();
            }
            setOffset(readOffset(reader, sign, "インセット"));
        } else if (reader.take("アウトセット")) {
            setOffset(readOffset(reader, -1, "アウトセット"));
        } else if (reader.take("ゼロセット")) {
            setOffset(0);
        } else if (isDigit(reader.peek())) {
            // "5-114.3", "5H-114.3", "5/114.3", "5x114.3": a bolt pattern; a number alone is
            // the inset, as in "16×6.5J 5-114.3 50".
            const std::string_view first = reader.decimal();
            const bool holes = reader.take("H");
            const char separator = upper(reader.peek());
            if (separator == '-' || separator == '/' || separator == 'X') {
                reader.skip();
                const std::string_view pcd = reader.decimal();
                if (pcd.empty()) {
                    reader.fail("ボルト穴 " + std::string(first) +
                                " の後に P.C.D. が必要です（例 5-114.3）");
                }
                if (!wheel.bolt_pattern.empty()) {
                    reader.fail("ボルト穴と P.C.D. が 2 つあります");
                }
                wheel.bolt_pattern = std::string(first) + "-" + std::string(pcd);
            } else if (holes) {
                reader.fail("ボルト穴 " + std::string(first) +
                            "H の後に '-' と P.C.D. が必要です（例 5H-114.3）");
            } else {
                const double value = offsetOf(reader, first, 1);
                setOffset(value);
            }
        } else {
            reader.fail(" " + quoted(reader.rest()) + " が読めません（例 16x6.5J 5-114.3 +45）");
        }
    }
    if (!offset) {
        reader.fail("インセットがありません（例 7J+48、8J アウトセット10、8J ゼロセット）");
    }
    wheel.offset_mm = *offset == 0 ? 0 : *offset; // "-0" is a zero set as well
    return wheel;
}

} // namespace tavrino::tyre
