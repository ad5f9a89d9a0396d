#include "tyre/size.h"

#include "tyre/full_width.h"
#include "tyre/input_error.h"
#include "tyre/load_index.h"

namespace tavrino::tyre {

std::string Size::normalised() const {
    return std::to_string(width_mm) + "/" + std::to_string(aspect_percent) + "R" +
           std::to_string(wheel_inch);
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// A cursor over the folded text, with the errors that name the size as the user typed it.
class Reader {
public:
    Reader(std::string_view original, std::string_view text) : original_(original), text_(text) {}

    bool atEnd() const { return at_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[at_]; }
    bool peekIs(char c) const { return upper(peek()) == c; }
    void skip() { ++at_; }
    void skipBlanks() {
        while (peek() == ' ') {
            skip();
        }
    }
    // "LT", "XL": both letters, either case.
    bool take(std::string_view word) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (at_ + i >= text_.size() || upper(text_[at_ + i]) != word[i]) {
                return false;
            }
        }
        at_ += word.size();
        return true;
    }
    // The run of digits from here.
    std::string_view digits() {
        const std::size_t from = at_;
        while (isDigit(peek())) {
            skip();
        }
        return text_.substr(from, at_ - from);
    }
    std::string_view rest() const { return text_.substr(std::min(at_, text_.size())); }
    // The rest up to the next blank.
    std::string_view word() const { return rest().substr(0, rest().find(' ')); }

    [[noreturn]] void fail(const std::string& what) const {
        throw InputError("タイヤサイズ " + quoted(original_) + " の" + what);
    }

private:
    std::string_view original_;
    std::string_view text_;
    std::size_t at_ = 0;
};

// The value of a run of digits; runs longer than five are out of every range and read as 99999.
int number(std::string_view digits) {
    int value = 0;
    for (char c : digits.substr(0, 5)) {
        value = value * 10 + (c - '0');
    }
    return digits.size() > 5 ? 99999 : value;
}

int readPart(Reader& reader, const char* caption, const char* example, int low, int high,
             const char* unit) {
    const std::string_view digits = reader.digits();
    if (digits.empty()) {
        const std::string_view rest = reader.rest();
        reader.fail(
            std::string(caption) + "が読めません：" +
            (rest.empty() ? std::string("ありません") : quoted(rest) + " は数字ではありません") +
            "（例 195/65R15 の " + example + "）");
    }
    const int value = number(digits);
    if (value < low || value > high) {
        reader.fail(std::string(caption) + " " + std::string(digits) + unit + "は範囲外です" +
                    rangeText(low, high));
    }
    return value;
}

void readServiceDescription(Reader& reader, Size& size) {
    const std::string_view digits = reader.digits();
    const int index = number(digits);
    if (!loadKg(index)) {
        reader.fail("ロードインデックス " + std::string(digits) + " は表にありません" +
                    rangeText(lowestLoadIndex, highestLoadIndex));
    }
    size.load_index = index;
    size.load_kg = loadKg(index);
    if (reader.peek() == '/') { // dual fitment, "104/101S": the single-wheel index counts
        reader.skip();
        if (reader.digits().empty()) {
            reader.fail("ロードインデックス " + std::string(digits) +
                        "/ の後に複輪のロードインデックスが必要です（例 104/101S）");
        }
    }
    const bool bracketed = reader.peek() == '(';
    if (bracketed) {
        reader.skip();
    }
    const char symbol = reader.peek();
    if (reader.atEnd() || symbol == ' ' || symbol == ')') {
        reader.fail("ロードインデックス " + std::string(digits) + " の後に速度記号（" +
                    std::string(speedSymbols()) + "）が必要です");
    }
    const auto rating = speedRating(symbol, bracketed);
    if (!rating) {
        reader.fail("速度記号 " + quoted(reader.word()) + " は表にありません（" +
                    std::string(speedSymbols()) + "、(Y)）");
    }
    reader.skip();
    if (bracketed) {
        if (reader.peek() != ')') {
            reader.fail("速度記号 '(" + std::string(1, symbol) + "' の後に ')' が必要です");
        }
        reader.skip();
    }
    size.speed = rating;
}

} // namespace

Size parseSize(std::string_view text) {
    const FoldedText folded = foldFullWidth(text, "タイヤサイズ");
    if (folded.text.empty()) {
        throw InputError("タイヤサイズが空です（例 195/65R15）");
    }
    if (folded.characters > longestSizeText) {
        throw InputError("タイヤサイズ " + quoted(text) + " が長すぎます（" +
                         std::to_string(folded.characters) + " 文字。" +
                         std::to_string(longestSizeText) + " 文字まで）");
    }
    Reader reader(text, folded.text);
    Size size;
    reader.skipBlanks();
    if (reader.take("LT")) {
        size.prefix = SizePrefix::LT;
    } else if (reader.peekIs('P')) {
        reader.skip();
        size.prefix = SizePrefix::P;
    }
    size.width_mm = readPart(reader, "タイヤ幅", "195", narrowestWidth, widestWidth, " mm ");
    if (reader.peek() != '/') {
        reader.fail("タイヤ幅 " + std::to_string(size.width_mm) +
                    " の後に '/' と偏平率が必要です（例 195/65R15）");
    }
    reader.skip();
    size.aspect_percent = readPart(reader, "偏平率", "65", lowestAspect, highestAspect, "% ");
    reader.skipBlanks();
    bool zr = false;
    if (reader.take("ZR")) {
        zr = true;
    } else if (reader.peekIs('R') || reader.peek() == '-' || reader.peek() == '/') {
        reader.skip();
    } else {
        reader.fail("偏平率 " + std::to_string(size.aspect_percent) +
                    " の後に R（または ZR、'-'、'/'）とホイール径が必要です（例 195/65R15）");
    }
    reader.skipBlanks();
    size.wheel_inch = readPart(reader, "ホイール径", "15", smallestWheel, largestWheel, " インチ");
    reader.skipBlanks();
    if (isDigit(reader.peek())) {
        readServiceDescription(reader, size);
        reader.skipBlanks();
    }
    if (reader.take("XL") || reader.take("RF")) {
        size.extra_load = true;
        reader.skipBlanks();
    }
    if (!reader.atEnd()) {
        reader.fail(" " + quoted(reader.rest()) + " が読めません（例 195/65R15 91H XL）");
    }
    if (zr && !size.speed) {
        size.speed = zrRating();
    }
    return size;
}

} // namespace tavrino::tyre
