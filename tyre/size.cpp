#include "tyre/size.h"

#include "tyre/full_width.h"
#include "tyre/input_error.h"
#include "tyre/load_index.h"
#include "tyre/ply_rating.h"
#include "tyre/text_reader.h"

namespace tavrino::tyre {

namespace {

// "10.50" of 1050 hundredths, "31" or "30.5" of 310 or 305 tenths.
std::string decimalText(int value, int decimals, bool keepZeros) {
    const int unit = decimals == 2 ? 100 : 10;
    std::string fraction = std::to_string(value % unit);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    if (!keepZeros && value % unit == 0) {
        return std::to_string(value / unit);
    }
    return std::to_string(value / unit) + "." + fraction;
}

std::string serviceText(const Size& size) {
    std::string text = std::to_string(*size.load_index);
    if (size.dual_load_index) {
        text += "/" + std::to_string(*size.dual_load_index);
    }
    if (size.speed) {
        text += size.speed->symbol;
    }
    return size.service_bracketed ? "(" + text + ")" : text;
}

} // namespace

std::string Size::normalised() const {
    std::string text = prefix == SizePrefix::P ? "P" : prefix == SizePrefix::LT ? "LT" : "";
    const std::string construction = (speed_in_size ? std::string(1, *speed_in_size) : "") +
                                     (zr ? "ZR" : "R") + (run_flat_construction ? "F" : "");
    const std::string width = std::to_string(static_cast<int>(width_mm));
    switch (form) {
    case SizeForm::Metric:
        text += width + "/" + std::to_string(aspect_percent) + construction;
        break;
    case SizeForm::NoAspect:
        text += width + construction;
        break;
    case SizeForm::Flotation:
        text += decimalText(flotation_diameter_tenths, 1, false) + "x" +
                decimalText(flotation_width_hundredths, 2, true) + construction;
        break;
    }
    text += std::to_string(wheel_inch) + (commercial ? "C" : "");
    if (load_index && !service_from_ply_rating) {
        text += " " + serviceText(*this);
    }
    if (extra_load) {
        text += " XL";
    }
    if (ply_rating) {
        text += " " + std::to_string(*ply_rating) + "PR";
    }
    if (light_truck) {
        text += " LT";
    }
    if (mud_snow) {
        text += " M+S";
    }
    if (studless) {
        text += " STUDLESS";
    }
    if (tube) {
        text += *tube == TubeMarking::Tubeless ? " TL" : " TT";
    }
    if (run_flat) {
        text += " " + *run_flat;
    }
    return text;
}

namespace {

bool isLetter(char c) {
    return upper(c) >= 'A' && upper(c) <= 'Z';
}

// The value of a run of digits; runs longer than five are out of every range and read as 99999.
int number(std::string_view digits) {
    int value = 0;
    for (char c : digits.substr(0, 5)) {
        value = value * 10 + (c - '0');
    }
    return digits.size() > 5 ? 99999 : value;
}

[[noreturn]] void failMissing(TextReader& reader, const std::string& caption, const char* example) {
    const std::string_view rest = reader.rest();
    reader.fail(
        caption + "が読めません：" +
        (rest.empty() ? std::string("ありません") : quoted(rest) + " は数字ではありません") +
        "（例 " + example + "）");
}

// `number` and the bounds are counted in 1/scale of the unit (tenths of an inch: 10), so that
// 60.5 lies beyond 60; the message gives the bounds in whole units.
void requireRange(TextReader& reader, const std::string& caption, const std::string& value,
                  int number, int low, int high, const char* unit, int scale = 1) {
    if (number < low || number > high) {
        reader.fail(caption + " " + value + unit + "は範囲外です" +
                    rangeText(low / scale, high / scale));
    }
}

int readPart(TextReader& reader, const char* caption, const char* example, int low, int high,
             const char* unit) {
    const std::string_view digits = reader.digits();
    if (digits.empty()) {
        failMissing(reader, caption, example);
    }
    const int value = number(digits);
    requireRange(reader, caption, std::string(digits), value, low, high, unit);
    return value;
}

// A load index of the table, first or second of "80/78N".
int readLoadIndex(TextReader& reader, std::optional<int>& index, std::optional<double>& kg) {
    const std::string_view digits = reader.digits();
    const int value = number(digits);
    if (!loadKg(value)) {
        reader.fail("ロードインデックス " + std::string(digits) + " は表にありません" +
                    rangeText(lowestLoadIndex, highestLoadIndex));
    }
    index = value;
    kg = loadKg(value);
    return value;
}

// The words a sidewall or a shop's list prints after the size, and what each says.
enum class MarkerKind { ExtraLoad, LightTruck, MudSnow, Studless, Tube, RunFlat };

struct Marker {
    std::string_view word; // upper case
    MarkerKind kind;
    std::optional<TubeMarking> tube = std::nullopt;
};

// "XL", "REINFORCED", "EXTRA LOAD" and "RF" alone: a reinforced tyre (ETRTO); "RF" in place of
// "R" in the size is the run-flat construction ("285/35ZRF20(100Y)",
// https://hibinoauto.com/blogs/kiji/size). M+S, also M&S: mud and snow
// (https://www.oponeo.co.uk/blog/how-to-read-tyre-markings,
// https://nbctcp.wordpress.com/2008/06/15/all-about-tyre/). Run-flat markings as makers print
// them: RFT, ROF, SSR, ZP, RSC (BMW's),
// https://engineerfix.com/how-to-identify-run-flat-tires-on-your-vehicle; DSST, EMT,
// https://tiires.com/how-to-identify-run-flat-tires/.
constexpr Marker markers[] = {
    {"EXTRA LOAD", MarkerKind::ExtraLoad},
    {"EXTRALOAD", MarkerKind::ExtraLoad},
    {"REINFORCED", MarkerKind::ExtraLoad},
    {"XL", MarkerKind::ExtraLoad},
    {"RF", MarkerKind::ExtraLoad},
    {"LT", MarkerKind::LightTruck},
    {"M+S", MarkerKind::MudSnow},
    {"M/S", MarkerKind::MudSnow},
    {"M&S", MarkerKind::MudSnow},
    {"M.S", MarkerKind::MudSnow},
    {"STUDLESS", MarkerKind::Studless},
    {"スタッドレス", MarkerKind::Studless},
    {"TUBELESS", MarkerKind::Tube, TubeMarking::Tubeless},
    {"TL", MarkerKind::Tube, TubeMarking::Tubeless},
    {"TT", MarkerKind::Tube, TubeMarking::TubeType},
    {"RFT", MarkerKind::RunFlat},
    {"ROF", MarkerKind::RunFlat},
    {"RSC", MarkerKind::RunFlat},
    {"SSR", MarkerKind::RunFlat},
    {"ZP", MarkerKind::RunFlat},
    {"DSST", MarkerKind::RunFlat},
    {"EMT", MarkerKind::RunFlat},
    {"ランフラット", MarkerKind::RunFlat},
};

// The marker whose whole word stands here (followed by a blank or the end), or none.
const Marker* markerAt(const TextReader& reader) {
    for (const Marker& marker : markers) {
        const char after = reader.peek(marker.word.size());
        if (reader.startsWith(marker.word) && (after == '\0' || after == ' ')) {
            return &marker;
        }
    }
    return nullptr;
}

// "91H", "91(V)", "104/101S", and in brackets as a whole, "(94Y)".
void readServiceDescription(TextReader& reader, Size& size) {
    size.service_bracketed = reader.peek() == '(';
    if (size.service_bracketed) {
        reader.skip();
    }
    const int index = readLoadIndex(reader, size.load_index, size.load_kg);
    const std::string shown = std::to_string(index);
    if (reader.peek() == '/') { // "104/101S": the single-wheel index first, then the dual one
        reader.skip();
        if (!isDigit(reader.peek())) {
            reader.fail("ロードインデックス " + shown +
                        "/ の後に複輪のロードインデックスが必要です（例 104/101S）");
        }
        const int dual = readLoadIndex(reader, size.dual_load_index, size.dual_load_kg);
        if (dual > index) {
            reader.fail("複輪のロードインデックス " + std::to_string(dual) + " が単輪の " + shown +
                        " より大きくなっています（単輪/複輪の順で、複輪が小さい。例 80/78N）");
        }
    }
    // "103 H", as European manuals space the service description ("235/60 R18 103 H"): blanks
    // before a symbol standing as a word of its own.
    std::size_t blanks = 0;
    while (reader.peek(blanks) == ' ') {
        ++blanks;
    }
    if (blanks > 0 && !size.service_bracketed) {
        const std::size_t symbol = speedSymbolLength(reader.rest().substr(blanks));
        const char after = reader.peek(blanks + symbol);
        if (symbol > 0 && (after == '\0' || after == ' ')) {
            reader.skip(blanks);
        }
    }
    const bool bracketedSymbol = !size.service_bracketed && reader.peek() == '(';
    if (bracketedSymbol) {
        reader.skip();
    }
    const std::size_t length = speedSymbolLength(reader.rest());
    if (length == 0) {
        const char next = reader.peek();
        if (reader.atEnd() || next == ' ' || next == ')') {
            reader.fail("ロードインデックス " + shown + " の後に速度記号（" +
                        std::string(speedSymbols()) + "）が必要です");
        }
        reader.fail("速度記号 " + quoted(reader.word()) + " は表にありません（" +
                    std::string(speedSymbols()) + "、(Y)）");
    }
    const std::string symbol(reader.rest().substr(0, length));
    size.speed = speedRating(symbol, bracketedSymbol);
    reader.skip(length);
    if (size.service_bracketed) {
        // Above the symbol's speed, as far as the maker allows.
        size.speed->above = true;
    }
    if (bracketedSymbol || size.service_bracketed) {
        if (reader.peek() != ')') {
            reader.fail(std::string(size.service_bracketed ? "サービス表示 '(" : "速度記号 '(") +
                        (size.service_bracketed ? shown : "") + symbol + "' の後に ')' が必要です");
        }
        reader.skip();
    }
    if (isLetter(reader.peek()) && !markerAt(reader)) {
        reader.fail("速度記号 " + quoted(reader.word()) + " は表にありません（" +
                    std::string(speedSymbols()) + "、(Y)）");
    }
}

// "31x10.50R15": the outer diameter (whole inches or tenths) read, then the width in inches.
void readFlotation(TextReader& reader, Size& size, std::string_view whole) {
    int tenths = number(whole) * 10;
    std::string shown(whole);
    if (reader.peek() == '.') {
        reader.skip();
        const std::string_view fraction = reader.digits();
        if (fraction.size() != 1) {
            reader.fail("外径 " + shown + "." + std::string(fraction) +
                        " は 0.1 インチ単位で書きます（例 31x10.50R15 の 31）");
        }
        tenths += fraction[0] - '0';
        shown += "." + std::string(fraction);
    }
    requireRange(reader, "外径", shown, tenths, smallestFlotationDiameter, largestFlotationDiameter,
                 " インチ", 10);
    reader.skip(); // the "x"
    const std::string_view inches = reader.digits();
    if (inches.empty()) {
        failMissing(reader, "タイヤ幅（インチ）", "31x10.50R15 の 10.50");
    }
    int hundredths = number(inches) * 100;
    std::string width(inches);
    if (reader.peek() == '.') {
        reader.skip();
        const std::string_view fraction = reader.digits();
        if (fraction.empty() || fraction.size() > 2) {
            reader.fail("タイヤ幅 " + width + "." + std::string(fraction) +
                        " は 0.01 インチ単位で書きます（例 31x10.50R15 の 10.50）");
        }
        hundredths += (fraction[0] - '0') * 10 + (fraction.size() == 2 ? fraction[1] - '0' : 0);
        width += "." + std::string(fraction);
    }
    requireRange(reader, "タイヤ幅", width, hundredths, narrowestFlotationWidth,
                 widestFlotationWidth, " インチ", 100);
    size.form = SizeForm::Flotation;
    size.flotation_diameter_tenths = tenths;
    size.flotation_width_hundredths = hundredths;
    // 1 inch is 25.4 mm: hundredths × 254 / 1000, rounded once.
    size.width_mm = hundredths * 254 / 1000.0;
    reader.skipBlanks();
    if (!reader.take("R")) {
        reader.fail("タイヤ幅 " + width + " の後に R とホイール径が必要です（例 31x10.50R15）");
    }
}

// The letters between the series (or the width) and the wheel: "R", "ZR", the older speed
// symbol before the R ("SR", "HR", "VR"), and "F" after it for the run-flat construction
// ("205/55RF16"). `other` allows the separators '-' and '/' of "195/65-15". Returns false where
// none stands.
bool readConstruction(TextReader& reader, Size& size, bool other) {
    const char letter = upper(reader.peek());
    if ((letter == 'S' || letter == 'T' || letter == 'H' || letter == 'V') &&
        upper(reader.peek(1)) == 'R') {
        size.speed_in_size = letter;
        reader.skip(2);
    } else if (reader.take("ZR")) {
        size.zr = true;
    } else if (reader.peekIs('R') || (other && (reader.peek() == '-' || reader.peek() == '/'))) {
        reader.skip();
    } else if ((letter == 'D' || letter == 'B') &&
               (isDigit(reader.peek(1)) || reader.peek(1) == ' ')) {
        reader.fail("構造 " + quoted(std::string(1, reader.peek())) +
                    "（バイアス）は読めません（ラジアルの R か ZR のサイズを比べます。例 "
                    "195/65R15）");
    } else {
        return false;
    }
    if (reader.peekIs('F') && (isDigit(reader.peek(1)) || reader.peek(1) == ' ')) {
        size.run_flat_construction = true;
        reader.skip();
    }
    return true;
}

// What the speed symbol printed in the size says ("HR": H, 210 km/h; "VR": above 210 km/h),
// and that a service description after it agrees.
void applySpeedInSize(TextReader& reader, Size& size) {
    const std::string letter(1, *size.speed_in_size);
    const SpeedRating inSize = letter == "V" ? vrRating() : *speedRating(letter, false);
    if (!size.speed) {
        size.speed = inSize;
        return;
    }
    const bool agrees =
        letter == "V" ? !size.speed->lowerThan(inSize) : size.speed->symbol == letter;
    if (!agrees) {
        reader.fail("速度記号 " + quoted(size.speed->symbol) + " はサイズの " +
                    quoted(letter + "R") + " と合いません");
    }
}

// What "ZR" says of the service description: a tyre for more than 240 km/h carries V, W or Y
// (https://www.jaxtyres.com.au/knowledge/tyres/tyre-speed-rating); above 300 km/h ("(Y)",
// "(94Y)") the size must carry ZR (the same page; 「300km/h以上に対応できるタイヤではZRに加えて、
// 速度記号(Y)を併記する」, https://webcartop.jp/2022/02/846315/2).
void applyZr(TextReader& reader, Size& size) {
    const SpeedRating v = *speedRating("V", false);
    if (size.zr && !size.speed) {
        size.speed = zrRating();
    } else if (size.zr && size.speed->kmh < v.kmh) {
        reader.fail("速度記号 " + quoted(size.speed->symbol) +
                    " はサイズの 'ZR' と合いません（ZR は 240 km/h を超えるタイヤの表示で、"
                    "速度記号は V、W、Y です）");
    } else if (!size.zr && size.speed && size.speed->above && size.speed->kmh >= 300) {
        const std::string shown = size.service_bracketed
                                      ? "サービス表示 " + quoted(serviceText(size))
                                      : "速度記号 " + quoted(size.speed->symbol);
        reader.fail(shown + " は 300 km/h を超えるタイヤの表示で、サイズに 'ZR' が要ります（例 "
                            "265/35ZR18 97(Y)、225/45ZR17 (94Y)）");
    }
}

// What no tyre is, once every part is read.
void refuseImpossible(TextReader& reader, const Size& size) {
    if (size.prefix == SizePrefix::P && size.lightTruckOrVan()) {
        reader.fail(std::string(" 'P'（乗用車用）と ") +
                    (size.commercial ? std::string("'C'")
                     : size.light_truck
                         ? std::string("'LT'")
                         : "'" + std::to_string(size.ply_rating.value_or(0)) + "PR'") +
                    "（小形トラック用）は一緒に付きません");
    }
    // "LT" is the light-truck marking of the Japanese and American tables, "C" after the wheel
    // the van marking of the European ones ("LT ... 日本やアメリカのタイヤ規格。LTと同様なのが
    // ... ETRTO ... におけるC", https://home.kingsoft.jp/amp/news/transport/dressup/119699): a
    // tyre is made to one of them. American pages write an LT tyre's load range C after the size
    // ("LT275/70R17/C", https://www.sizemytires.com/vehicle/2006/dodge/ram-1500-trx4), not to be
    // taken for the European "C" (https://tirerack.com/upgrade-garage/
    // what-are-eurometric-commercial-vehicle-tires); load range C is 6PR.
    if ((size.prefix == SizePrefix::LT || size.light_truck) && size.commercial) {
        reader.fail(
            " 'LT'（日本・北米の規格の小形トラック用）と 'C'（欧州の規格の小形トラック用）は"
            "一緒に付きません（北米のロードレンジ C なら 'C' の代わりに 6PR と書いてください）");
    }
    if (size.extra_load && size.lightTruckOrVan()) {
        reader.fail(std::string(" 'XL'（乗用車用タイヤの強化）は小形トラック用（") +
                    (size.commercial ? "C" : "LT") + "）のタイヤには付きません");
    }
    if (size.dual_load_index && !size.lightTruckOrVan() && size.form != SizeForm::Flotation) {
        reader.fail("複輪のロードインデックス " + std::to_string(*size.dual_load_index) +
                    " は小形トラック用（LT・C）のタイヤにだけ付きます（例 195/80R15 107/105L LT、"
                    "215/65R16C 109/107T）");
    }
}

// What a kind of marker says, for a message.
const char* meaningOf(MarkerKind kind) {
    switch (kind) {
    case MarkerKind::ExtraLoad:
        return "強化（XL）";
    case MarkerKind::LightTruck:
        return "小形トラック用（LT）";
    case MarkerKind::MudSnow:
        return "M+S（マッド・アンド・スノー）";
    case MarkerKind::Studless:
        return "スタッドレス";
    case MarkerKind::Tube:
        return "チューブの有無";
    case MarkerKind::RunFlat:
        break;
    }
    return "ランフラット";
}

// One marker word: what it says, once. `first` holds the word each kind was first given as;
// a second word of the same kind is named with it.
void readMarker(TextReader& reader, const Marker& marker, Size& size,
                std::string (&first)[std::size(markers)]) {
    const std::string word(reader.rest().substr(0, marker.word.size()));
    std::string& earlier = first[static_cast<std::size_t>(marker.kind)];
    if (marker.kind == MarkerKind::LightTruck && size.prefix == SizePrefix::LT) {
        earlier = "LT";
    }
    if (marker.kind == MarkerKind::Tube && !earlier.empty() && *size.tube != *marker.tube) {
        reader.fail(" 'TL'（チューブレス）と 'TT'（チューブタイプ）は一緒に付きません");
    }
    if (!earlier.empty()) {
        const auto upperCase = [](std::string text) {
            for (char& c : text) {
                c = upper(c);
            }
            return text;
        };
        const bool same = upperCase(earlier) == upperCase(word);
        reader.fail(" " + quoted(word) +
                    (same ? std::string(" が二度あります")
                          : " と " + quoted(earlier) + " はどちらも" + meaningOf(marker.kind) +
                                "の表示です（一つにしてください）"));
    }
    earlier = word;
    switch (marker.kind) {
    case MarkerKind::ExtraLoad:
        size.extra_load = true;
        break;
    case MarkerKind::LightTruck:
        size.light_truck = true;
        break;
    case MarkerKind::MudSnow:
        size.mud_snow = true;
        break;
    case MarkerKind::Studless:
        size.studless = true;
        break;
    case MarkerKind::Tube:
        size.tube = marker.tube;
        break;
    case MarkerKind::RunFlat:
        size.run_flat = std::string(marker.word);
        break;
    }
    reader.skip(marker.word.size());
}

// What stands after the wheel, in any order, each once: the service description, "XL"/"RF",
// the ply rating "6PR" and "LT".
void readMarkers(TextReader& reader, Size& size) {
    bool seenService = false, seenPly = false;
    std::string first[std::size(markers)]; // the word each kind of marker was given as
    while (true) {
        reader.skipBlanks();
        if (reader.atEnd()) {
            return;
        }
        const std::string word(reader.word());
        const auto once = [&](bool& seen) {
            if (seen) {
                reader.fail(" " + quoted(word) + " が二度あります");
            }
            seen = true;
        };
        const char next = reader.peek();
        if (isDigit(next) || (next == '(' && isDigit(reader.peek(1)))) {
            std::size_t digits = 0;
            while (isDigit(reader.peek(digits))) {
                ++digits;
            }
            if (next != '(' && upper(reader.peek(digits)) == 'P' &&
                upper(reader.peek(digits + 1)) == 'R') {
                once(seenPly);
                size.ply_rating = readPart(reader, "プライレーティング", "145R12 6PR の 6",
                                           smallestPlyRating, largestPlyRating, " ");
                reader.skip(2);
            } else {
                once(seenService);
                readServiceDescription(reader, size);
            }
        } else if (const Marker* marker = markerAt(reader)) {
            readMarker(reader, *marker, size, first);
        } else {
            reader.fail(" " + quoted(reader.word()) +
                        " が読めません（例 195/65R15 91H XL、145R12 6PR LT、M+S、TL、RFT）");
        }
    }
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
    TextReader reader("タイヤサイズ", text, folded.text);
    Size size;
    reader.skipBlanks();
    if (reader.peekIs('T') && isDigit(reader.peek(1))) {
        // "T125/70D17 98M": a temporary spare, made for a short way at a low speed only.
        throw InputError(
            "タイヤサイズ " + quoted(text) +
            " は応急用タイヤ（T で始まるテンポラリースペア）のサイズです。応急用は"
            "パンクのときに短い距離を走るためのもので、ふだん履くタイヤとは比べません");
    }
    if (reader.take("LT")) {
        size.prefix = SizePrefix::LT;
    } else if (reader.peekIs('P') && isDigit(reader.peek(1))) {
        reader.skip();
        size.prefix = SizePrefix::P;
    }
    const std::string_view first = reader.digits();
    if (first.empty()) {
        failMissing(reader, "タイヤ幅", "195/65R15 の 195");
    }
    // "1e400": a width with an exponent, a number far beyond any tyre's, not a width of 1.
    const bool sign = reader.peek(1) == '+' || reader.peek(1) == '-';
    if (reader.peekIs('E') && isDigit(reader.peek(sign ? 2 : 1))) {
        std::string written = std::string(first) + "e";
        reader.skip();
        if (sign) {
            written += reader.peek();
            reader.skip();
        }
        written += reader.digits();
        reader.fail("タイヤ幅 " + written + " mm は範囲外です" +
                    rangeText(narrowestWidth, widestWidth));
    }
    if (reader.peekIs('X') || (reader.peek() == '.' && isDigit(reader.peek(1)) &&
                               upper(reader.peek(2 + (isDigit(reader.peek(2)) ? 1 : 0))) == 'X')) {
        readFlotation(reader, size, first);
    } else {
        if (reader.peek() == '.') {
            // "7.50R16": an inch width without an outer diameter, which no formula gives.
            throw InputError("タイヤサイズ " + quoted(text) +
                             " は幅をインチで書くサイズで、外径が決まらないため読めません"
                             "（例 195/80R15、31x10.50R15）");
        }
        const int width = number(first);
        requireRange(reader, "タイヤ幅", std::string(first), width, narrowestWidth, widestWidth,
                     " mm ");
        size.width_mm = width;
        reader.skipBlanks();
        if (reader.peek() == '/') {
            reader.skip();
            reader.skipBlanks();
            if (readConstruction(reader, size, false)) {
                // "145/R12 6PR", "145/ R12 6PR LT": a slash before the R of a size without an
                // aspect ratio, as shops and data books print the kei truck's tyre
                // (https://t-tc.com/tire-size-mikata.htm,
                // https://tebra-book.com/2211/pageindices/index39.html).
                size.form = SizeForm::NoAspect;
                size.aspect_percent = noAspectSeries;
            } else {
                size.aspect_percent = readPart(reader, "偏平率", "195/65R15 の 65", lowestAspect,
                                               highestAspect, "% ");
                reader.skipBlanks();
                if (!readConstruction(reader, size, true)) {
                    reader.fail("偏平率 " + std::to_string(size.aspect_percent) +
                                " の後に R（または ZR、'-'、'/'）とホイール径が必要です（例 "
                                "195/65R15）");
                }
            }
        } else if (readConstruction(reader, size, false)) {
            size.form = SizeForm::NoAspect;
            size.aspect_percent = noAspectSeries;
        } else {
            reader.fail("タイヤ幅 " + std::to_string(width) +
                        " の後に '/' と偏平率か、R とホイール径が必要です（例 195/65R15、145R12）");
        }
    }
    reader.skipBlanks();
    size.wheel_inch =
        readPart(reader, "ホイール径", "195/65R15 の 15", smallestWheel, largestWheel, " インチ");
    if (reader.peekIs('C') && !isLetter(reader.peek(1))) {
        if (size.form == SizeForm::Flotation) {
            reader.fail(" 'C' はメートル表記のサイズにだけ付きます（例 215/65R16C）");
        }
        reader.skip();
        size.commercial = true;
    }
    if (reader.startsWith("LT")) {
        if (size.prefix == SizePrefix::LT) {
            reader.fail(" 'LT' が二度あります");
        }
        reader.skip(2);
        size.light_truck = true;
    }
    readMarkers(reader, size);
    if (size.speed_in_size) {
        applySpeedInSize(reader, size);
    }
    applyZr(reader, size);
    refuseImpossible(reader, size);
    readPlyRatingEquivalent(size);
    return size;
}

} // namespace tavrino::tyre
