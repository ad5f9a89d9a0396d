#include "tyre/finder_options.h"

#include "numtext/decimal_to_double.h"
#include "tyre/alternatives.h"
#include "tyre/full_width.h"
#include "tyre/input_error.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace tavrino::tyre {

namespace {

constexpr double largestTolerance = 50;

std::string folded(std::string_view text, std::string_view what) {
    return foldFullWidth(text, what).text;
}

// A whole number made of digits only, or nothing.
std::optional<long long> wholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc() ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "3", "-1", "2.5": digits with an optional sign and decimal point, nothing else.
std::optional<double> decimalNumber(const std::string& text) {
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    const bool digitsOnly = text.find_first_not_of("0123456789.", start) == std::string::npos;
    const bool onePoint =
        point == std::string::npos || text.find('.', point + 1) == std::string::npos;
    if (!digitsOnly || !onePoint || text.size() == start || point == start ||
        point + 1 == text.size()) {
        return std::nullopt;
    }
    const numtext::DecimalToDouble converted = numtext::decimalToDouble(text);
    if (converted.inRange) {
        return converted.value;
    }
    // Beyond the doubles: a fraction too small for one is 0, anything else too large for one.
    if (text.find_first_not_of('0', start) == point) {
        return 0.0;
    }
    return start == 0 ? HUGE_VAL : -HUGE_VAL;
}

// One whole number of a list or range the user typed, within the grid: "16" of "16,17",
// "185" of "185-225". `unit` carries its own spacing: " インチ", " mm ".
int gridNumber(std::string_view item, const std::string& within, const char* unit, int low,
               int high, const char* example) {
    const auto value = wholeNumber(item);
    if (!value) {
        throw InputError(within + " の " + quoted(item) + " は整数ではありません（例 " + example +
                         "）");
    }
    if (*value < low || *value > high) {
        throw InputError(within + " の " + std::to_string(*value) + unit + "は範囲外です" +
                         rangeText(low, high));
    }
    return static_cast<int>(*value);
}

} // namespace

double parseTolerance(std::string_view text) {
    const std::string ascii = folded(text, "許容差");
    const auto value = decimalNumber(ascii);
    if (!value) {
        throw InputError("許容差 " + quoted(text) + " は数ではありません（% で、例 3）");
    }
    if (*value < 0 || *value > largestTolerance) {
        throw InputError("許容差 " + quoted(text) + " は範囲外です（0〜" +
                         std::to_string(static_cast<int>(largestTolerance)) + " %）");
    }
    return *value;
}

std::vector<int> parseWheels(std::string_view text) {
    const std::string ascii = folded(text, "ホイール径の一覧");
    std::vector<int> wheels;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = std::min(ascii.find(',', from), ascii.size());
        const std::string_view item = std::string_view(ascii).substr(from, comma - from);
        wheels.push_back(gridNumber(item, "ホイール径の一覧 " + quoted(text), " インチ",
                                    gridSmallestWheel, gridLargestWheel, "16,17"));
        if (comma == ascii.size()) {
            return wheels;
        }
        from = comma + 1;
    }
}

std::pair<int, int> parseWidths(std::string_view text) {
    const std::string ascii = folded(text, "幅の範囲");
    const std::size_t dash = ascii.find('-');
    if (dash == std::string::npos) {
        throw InputError("幅の範囲 " + quoted(text) + " には '-' が必要です（例 185-225）");
    }
    const std::string within = "幅の範囲 " + quoted(text);
    const int narrowest = gridNumber(std::string_view(ascii).substr(0, dash), within, " mm ",
                                     gridNarrowest, gridWidest, "185-225");
    const int widest = gridNumber(std::string_view(ascii).substr(dash + 1), within, " mm ",
                                  gridNarrowest, gridWidest, "185-225");
    if (narrowest > widest) {
        throw InputError("幅の範囲 " + quoted(text) + " は逆さまです（狭い方が先：" +
                         std::to_string(widest) + "-" + std::to_string(narrowest) + "）");
    }
    return {narrowest, widest};
}

std::size_t parseLimit(std::string_view text) {
    const auto limit = wholeNumber(folded(text, "件数"));
    if (!limit || *limit < 1) {
        throw InputError("件数 " + quoted(text) + " は 1 以上の整数ではありません（例 20）");
    }
    return static_cast<std::size_t>(*limit);
}

} // namespace tavrino::tyre
