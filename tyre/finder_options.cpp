#include "tyre/finder_options.h"

#include "tyre/alternatives.h"
#include "tyre/full_width.h"
#include "tyre/input_error.h"
#include "tyre/number_text.h"

#include <charconv>
#include <optional>
#include <string>

namespace tavrino::tyre {

namespace {

// A diameter 20 % off is beyond both inspection windows (+6.4 %, -22.7 %) on one side already.
constexpr double largestTolerance = 20;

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

// "3", "2.5", "0.25": digits with at most two decimals, nothing else (no sign, no exponent),
// in hundredths.
std::optional<long long> plainHundredths(const std::string& text) {
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string whole = text.substr(0, point);
    const std::string fraction = point < text.size() ? text.substr(point + 1) : "";
    const auto digitsOnly = [](const std::string& part) {
        return part.find_first_not_of("0123456789") == std::string::npos;
    };
    if (whole.empty() || !digitsOnly(whole) || !digitsOnly(fraction) || fraction.size() > 2 ||
        (point < text.size() && fraction.empty())) {
        return std::nullopt;
    }
    const auto value = wholeNumber(whole.substr(0, std::min<std::size_t>(whole.size(), 6)));
    if (!value) {
        return std::nullopt;
    }
    const long long hundredths = whole.size() > 6 ? 100000000 : *value * 100;
    return hundredths +
           (fraction.empty() ? 0 : std::stoll(fraction + std::string(2 - fraction.size(), '0')));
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
    const auto hundredths = plainHundredths(withDecimalPoint(folded(text, "許容差")));
    if (!hundredths) {
        throw InputError("許容差 " + quoted(text) +
                         " は数ではありません（% で小数 2 桁まで、例 3、" + shortestText(2.5) +
                         "）");
    }
    if (*hundredths == 0 || *hundredths > largestTolerance * 100) {
        throw InputError("許容差 " + quoted(text) + " は範囲外です（0 より大きく " +
                         std::to_string(static_cast<int>(largestTolerance)) + " % まで）");
    }
    // A decimal of hundredths, rounded once.
    return static_cast<double>(*hundredths) / 100;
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
