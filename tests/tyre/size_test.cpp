#include "tyre/input_error.h"
#include "tyre/size.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <ostream>
#include <string_view>

namespace tavrino::tyre {
namespace {

struct Accepted {
    const char* text;
    const char* printed; // every marker, in the one order
    int loadIndex;       // 0: none
    int dualLoadIndex;   // 0: none
    const char* speed;   // "": none
    bool extraLoad;
};

// Test names show the size text, with bytes outside printable ASCII escaped, so that they stay
// the same from the listing of the tests to their run.
void printText(std::string_view text, std::ostream* out) {
    *out << '"';
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f)
            *out << c;
        else
            *out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << int{c} << std::dec;
    }
    *out << '"';
}

void PrintTo(const Accepted& c, std::ostream* out) {
    printText(c.text, out);
}

class AcceptedSize : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedSize, ReadsEveryPart) {
    const Accepted& c = GetParam();
    const Size size = parseSize(c.text);
    EXPECT_EQ(size.normalised(), c.printed);
    EXPECT_EQ(size.load_index.value_or(0), c.loadIndex);
    EXPECT_EQ(size.dual_load_index.value_or(0), c.dualLoadIndex);
    EXPECT_EQ(size.speed ? size.speed->symbol : "", c.speed);
    EXPECT_EQ(size.extra_load, c.extraLoad);
    // The printed form is a size text that reads back as the same tyre.
    EXPECT_EQ(parseSize(size.normalised()).normalised(), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedSize,
    testing::Values(
        Accepted{"195/65R15", "195/65R15", 0, 0, "", false},
        Accepted{"195/65 R15", "195/65R15", 0, 0, "", false},
        // Spaced as European manuals print a size:
        // https://volvocars.com/uk/support/car/xc90-twin-engine/16w46/article/15f09127897b5343c0a80151293c1faf
        Accepted{"235/60 R18 103 H", "235/60R18 103H", 103, 0, "H", false},
        Accepted{"195 / 65 R 15 91 H", "195/65R15 91H", 91, 0, "H", false},
        Accepted{"195/80R15 107/105 L LT", "195/80R15 107/105L LT", 107, 105, "L", false},
        Accepted{"195/65R15 91 T TL", "195/65R15 91T TL", 91, 0, "T", false},
        Accepted{"195/65ZR15", "195/65ZR15", 0, 0, "ZR", false},
        Accepted{"195/65 zr 15", "195/65ZR15", 0, 0, "ZR", false},
        Accepted{"195/65-15", "195/65R15", 0, 0, "", false},
        Accepted{"195/65/15", "195/65R15", 0, 0, "", false},
        Accepted{"195/65R15 91H", "195/65R15 91H", 91, 0, "H", false},
        Accepted{"225/45R17 94W XL", "225/45R17 94W XL", 94, 0, "W", true},
        Accepted{"225/45ZR17 94w xl", "225/45ZR17 94W XL", 94, 0, "W", true},
        Accepted{"225/45R17 XL 94W", "225/45R17 94W XL", 94, 0, "W", true},
        Accepted{"205/55R16 91(V)", "205/55R16 91(V)", 91, 0, "(V)", false},
        Accepted{"255/35ZR19 96(Y)", "255/35ZR19 96(Y)", 96, 0, "(Y)", false},
        Accepted{"225/45ZR17 (94Y)", "225/45ZR17 (94Y)", 94, 0, "Y", false},
        Accepted{"P215/65R15 95H", "P215/65R15 95H", 95, 0, "H", false},
        Accepted{"LT235/75R15 104/101S", "LT235/75R15 104/101S", 104, 101, "S", false},
        Accepted{"lt235/75r15", "LT235/75R15", 0, 0, "", false},
        Accepted{"LT265/75R16 123/120S", "LT265/75R16 123/120S", 123, 120, "S", false},
        Accepted{"145/80R12 80/78N LT", "145/80R12 80/78N LT", 80, 78, "N", false},
        Accepted{"195/80R15 107/105L LT", "195/80R15 107/105L LT", 107, 105, "L", false},
        Accepted{"215/65R16C 109/107T", "215/65R16C 109/107T", 109, 107, "T", false},
        Accepted{"185R14C", "185R14C", 0, 0, "", false},
        // The load indices of its published light-truck equivalent, not printed.
        Accepted{"145R12 6PR", "145R12 6PR", 80, 78, "", false},
        Accepted{"155R13 8PR LT", "155R13 8PR LT", 0, 0, "", false},
        Accepted{"145 R12 LT 6pr", "145R12 6PR LT", 80, 78, "", false},
        // A slash and no aspect ratio, as some shops and data books print it.
        Accepted{"145/R12 6PR", "145R12 6PR", 80, 78, "", false},
        Accepted{"145/ R12 6PR LT", "145R12 6PR LT", 80, 78, "", false},
        Accepted{"31x10.50R15", "31x10.50R15", 0, 0, "", false},
        Accepted{"31X10.5R15 LT", "31x10.50R15 LT", 0, 0, "", false},
        Accepted{"33x12.50R15LT 108Q", "33x12.50R15 108Q LT", 108, 0, "Q", false},
        Accepted{"30.5x9.50 R15 104R", "30.5x9.50R15 104R", 104, 0, "R", false},
        Accepted{"400/80R24 149A8", "400/80R24 149A8", 149, 0, "A8", false},
        Accepted{" 195/65R15  91H ", "195/65R15 91H", 91, 0, "H", false},
        Accepted{"１９５／６５Ｒ１５", "195/65R15", 0, 0, "", false},
        Accepted{"１９５／６５　Ｒ１５　９１Ｈ", "195/65R15 91H", 91, 0, "H", false}));

// What the markers say beyond the printed form.
TEST(Size, KeepsTheTablesValuesOfEachMarker) {
    const Size size = parseSize("195/65R15 91H");
    EXPECT_EQ(size.load_kg, 615);
    EXPECT_EQ(size.speed->kmh, 210);
    EXPECT_FALSE(size.speed->above);
    const Size zr = parseSize("225/40ZR18");
    EXPECT_EQ(zr.speed->kmh, 240);
    EXPECT_TRUE(zr.speed->above);
    // "(94Y)": Y, and above 300 km/h as far as the maker allows.
    const Size bracketed = parseSize("225/45ZR17 (94Y)");
    EXPECT_TRUE(bracketed.service_bracketed);
    EXPECT_EQ(bracketed.speed->kmh, 300);
    EXPECT_TRUE(bracketed.speed->above);
    const Size lt = parseSize("145/80R12 80/78N LT");
    EXPECT_EQ(lt.load_kg, 450);
    EXPECT_EQ(lt.dual_load_kg, 425);
    EXPECT_TRUE(lt.lightTruckOrVan());
    EXPECT_TRUE(parseSize("185R14C").lightTruckOrVan());
    EXPECT_FALSE(parseSize("P215/65R15").lightTruckOrVan());
    const Size ply = parseSize("145R12 6PR");
    EXPECT_EQ(ply.form, SizeForm::NoAspect);
    EXPECT_EQ(ply.aspect_percent, 82);
    EXPECT_EQ(ply.ply_rating, 6);
    const Size flotation = parseSize("31x10.50R15");
    EXPECT_EQ(flotation.form, SizeForm::Flotation);
    EXPECT_EQ(flotation.width_mm, 266.7);
    EXPECT_EQ(flotation.wheel_inch, 15);
}

struct Rejected {
    std::string text; // a string, so that a row can hold a NUL
    const char* message;
};

void PrintTo(const Rejected& c, std::ostream* out) {
    printText(c.text, out);
}

class RejectedSize : public testing::TestWithParam<Rejected> {};

TEST_P(RejectedSize, SaysWhichPartIsWrong) {
    try {
        parseSize(GetParam().text);
        FAIL() << "accepted " << GetParam().text;
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RejectedSize,
    testing::Values(
        Rejected{"", "タイヤサイズが空です（例 195/65R15）"},
        Rejected{"abc/65R15", "タイヤサイズ 'abc/65R15' のタイヤ幅が読めません：'abc/65R15' "
                              "は数字ではありません（例 195/65R15 の 195）"},
        Rejected{"95/65R15", "タイヤサイズ '95/65R15' のタイヤ幅 95 mm は範囲外です（100〜999）"},
        Rejected{"1e400", "タイヤサイズ '1e400' のタイヤ幅 1e400 mm は範囲外です（100〜999）"},
        Rejected{"2E-3/65R15",
                 "タイヤサイズ '2E-3/65R15' のタイヤ幅 2e-3 mm は範囲外です（100〜999）"},
        Rejected{"195-65R15", "タイヤサイズ '195-65R15' のタイヤ幅 195 の後に '/' "
                              "と偏平率か、R とホイール径が必要です（例 195/65R15、145R12）"},
        Rejected{"195/",
                 "タイヤサイズ '195/' の偏平率が読めません：ありません（例 195/65R15 の 65）"},
        Rejected{"195/105R15", "タイヤサイズ '195/105R15' の偏平率 105% は範囲外です（20〜100）"},
        Rejected{"195/65X15", "タイヤサイズ '195/65X15' の偏平率 65 の後に R（または ZR、'-'、'/'）"
                              "とホイール径が必要です（例 195/65R15）"},
        Rejected{"195/65R", "タイヤサイズ '195/65R' のホイール径が読めません：ありません（例 "
                            "195/65R15 の 15）"},
        Rejected{"195/65R31",
                 "タイヤサイズ '195/65R31' のホイール径 31 インチは範囲外です（10〜30）"},
        Rejected{"195/65R15 91X",
                 "タイヤサイズ '195/65R15 91X' の速度記号 'X' は表にありません（A1〜A8、B、C、D、"
                 "E、F、G、J、K、L、M、N、P、Q、R、S、T、U、H、V、W、Y、(Y)）"},
        Rejected{"195/65R15 91",
                 "タイヤサイズ '195/65R15 91' のロードインデックス 91 の後に速度記号（A1〜A8、B、"
                 "C、D、E、F、G、J、K、L、M、N、P、Q、R、S、T、U、H、V、W、Y）が必要です"},
        Rejected{"195/65R15 151H", "タイヤサイズ '195/65R15 151H' のロードインデックス 151 "
                                   "は表にありません（0〜150）"},
        Rejected{"195/65R15 91/300H", "タイヤサイズ '195/65R15 91/300H' のロードインデックス "
                                      "300 は表にありません（0〜150）"},
        Rejected{"195/65R15 91/H", "タイヤサイズ '195/65R15 91/H' のロードインデックス 91/ "
                                   "の後に複輪のロードインデックスが必要です（例 104/101S）"},
        Rejected{"195/65R15 91(V", "タイヤサイズ '195/65R15 91(V' の速度記号 '(V' の後に ')' "
                                   "が必要です"},
        Rejected{"225/45ZR17 (94Y", "タイヤサイズ '225/45ZR17 (94Y' のサービス表示 '(94Y' の後に "
                                    "')' が必要です"},
        Rejected{"195/65R15 91H SUV", "タイヤサイズ '195/65R15 91H SUV' の 'SUV' が読めません（例 "
                                      "195/65R15 91H XL、145R12 6PR LT、M+S、TL、RFT）"},
        Rejected{"195/65R15 91H XL XL",
                 "タイヤサイズ '195/65R15 91H XL XL' の 'XL' が二度あります"},
        Rejected{"LT265/75R16 123/120S LT",
                 "タイヤサイズ 'LT265/75R16 123/120S LT' の 'LT' が二度あります"},
        Rejected{"145R12 40PR",
                 "タイヤサイズ '145R12 40PR' のプライレーティング 40 は範囲外です（2〜30）"},
        Rejected{"7.50R16",
                 "タイヤサイズ '7.50R16' は幅をインチで書くサイズで、外径が決まらないため"
                 "読めません（例 195/80R15、31x10.50R15）"},
        Rejected{"61x10.50R15",
                 "タイヤサイズ '61x10.50R15' の外径 61 インチは範囲外です（20〜60）"},
        Rejected{"60.5x5.90R15",
                 "タイヤサイズ '60.5x5.90R15' の外径 60.5 インチは範囲外です（20〜60）"},
        Rejected{"31x4.99R15",
                 "タイヤサイズ '31x4.99R15' のタイヤ幅 4.99 インチは範囲外です（5〜20）"},
        Rejected{"31x20.01R15",
                 "タイヤサイズ '31x20.01R15' のタイヤ幅 20.01 インチは範囲外です（5〜20）"},
        Rejected{"31x10.555R15", "タイヤサイズ '31x10.555R15' のタイヤ幅 10.555 は 0.01 "
                                 "インチ単位で書きます（例 31x10.50R15 の 10.50）"},
        Rejected{"31x10.50-15", "タイヤサイズ '31x10.50-15' のタイヤ幅 10.50 の後に R "
                                "とホイール径が必要です（例 31x10.50R15）"},
        Rejected{"31x10.50R15C", "タイヤサイズ '31x10.50R15C' の 'C' "
                                 "はメートル表記のサイズにだけ付きます（例 215/65R16C）"},
        Rejected{"195/65R15\xff", "タイヤサイズに UTF-8 として読めないバイトがあります（10 "
                                  "バイト目）"},
        Rejected{"195/65R15 ９１Ｈ★", "タイヤサイズ '195/65R15 ９１Ｈ★' の '★' が読めません（例 "
                                      "195/65R15 91H XL、145R12 6PR LT、M+S、TL、RFT）"}));

// The sidewall's markings and the older forms, read and kept in the printed size.
struct Marked {
    const char* text;
    const char* printed;
    bool mud_snow, studless;
    const char* tube;     // "TL", "TT", "": none
    const char* run_flat; // the marking, "RF" for the construction, "": none
    bool extra_load;
    const char* speed; // the rating's symbol, "": none
    bool speed_above;
};

void PrintTo(const Marked& c, std::ostream* out) {
    printText(c.text, out);
}

class MarkedSize : public testing::TestWithParam<Marked> {};

TEST_P(MarkedSize, KeepsTheMarkings) {
    const Marked& c = GetParam();
    const Size size = parseSize(c.text);
    EXPECT_EQ(size.normalised(), c.printed);
    EXPECT_EQ(size.mud_snow, c.mud_snow);
    EXPECT_EQ(size.studless, c.studless);
    EXPECT_EQ(!size.tube                            ? ""
              : *size.tube == TubeMarking::Tubeless ? "TL"
                                                    : "TT",
              std::string(c.tube));
    EXPECT_EQ(size.run_flat_construction ? "RF" : size.run_flat.value_or(""),
              std::string(c.run_flat));
    EXPECT_EQ(size.extra_load, c.extra_load);
    EXPECT_EQ(size.speed ? size.speed->symbol : "", c.speed);
    EXPECT_EQ(size.speed && size.speed->above, c.speed_above);
    EXPECT_EQ(parseSize(size.normalised()).normalised(), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Sidewalls, MarkedSize,
    testing::Values(
        Marked{"195/65R15 91Q M+S", "195/65R15 91Q M+S", true, false, "", "", false, "Q", false},
        Marked{"195/65R15 91Q M/S", "195/65R15 91Q M+S", true, false, "", "", false, "Q", false},
        Marked{"195/65R15 91Q m&s", "195/65R15 91Q M+S", true, false, "", "", false, "Q", false},
        Marked{"195/65R15 91Q スタッドレス", "195/65R15 91Q STUDLESS", false, true, "", "", false,
               "Q", false},
        Marked{"195/65R15 91Q STUDLESS M+S", "195/65R15 91Q M+S STUDLESS", true, true, "", "",
               false, "Q", false},
        Marked{"195/65R15 91H TL", "195/65R15 91H TL", false, false, "TL", "", false, "H", false},
        Marked{"195/65R15 91H TUBELESS", "195/65R15 91H TL", false, false, "TL", "", false, "H",
               false},
        Marked{"145R12 6PR LT TT", "145R12 6PR LT TT", false, false, "TT", "", false, "", false},
        // The run-flat markings makers print, as their own word.
        Marked{"225/45R17 94W XL RFT", "225/45R17 94W XL RFT", false, false, "", "RFT", true, "W",
               false},
        Marked{"205/55R16 91V RFT", "205/55R16 91V RFT", false, false, "", "RFT", false, "V",
               false},
        Marked{"225/45R17 94W ROF", "225/45R17 94W ROF", false, false, "", "ROF", false, "W",
               false},
        Marked{"225/45R17 94W RSC", "225/45R17 94W RSC", false, false, "", "RSC", false, "W",
               false},
        Marked{"225/45R17 94W ランフラット", "225/45R17 94W ランフラット", false, false, "",
               "ランフラット", false, "W", false},
        Marked{"205/55RF16 91V", "205/55RF16 91V", false, false, "", "RF", false, "V", false},
        Marked{"285/35ZRF20 (100Y)", "285/35ZRF20 (100Y)", false, false, "", "RF", false, "Y",
               true},
        // RF alone, REINFORCED and EXTRA LOAD say XL.
        Marked{"205/55R16 94V RF", "205/55R16 94V XL", false, false, "", "", true, "V", false},
        Marked{"205/55R16 94V REINFORCED", "205/55R16 94V XL", false, false, "", "", true, "V",
               false},
        Marked{"205/55R16 94V EXTRA LOAD", "205/55R16 94V XL", false, false, "", "", true, "V",
               false},
        // The speed symbol in the size, as older tyres print it: VR above 210 km/h.
        Marked{"195SR14", "195SR14", false, false, "", "", false, "S", false},
        Marked{"185/70HR13", "185/70HR13", false, false, "", "", false, "H", false},
        Marked{"185/70HR13 86H", "185/70HR13 86H", false, false, "", "", false, "H", false},
        Marked{"225/50VR16", "225/50VR16", false, false, "", "", false, "VR", true},
        Marked{"225/50VR16 92W", "225/50VR16 92W", false, false, "", "", false, "W", false}));

// What no tyre is, and the markings that cannot stand together, each named.
INSTANTIATE_TEST_SUITE_P(
    Impossible, RejectedSize,
    testing::Values(
        Rejected{"195/65R15 91/88H",
                 "タイヤサイズ '195/65R15 91/88H' の複輪のロードインデックス 88 "
                 "は小形トラック用（LT・C）のタイヤにだけ付きます（例 "
                 "195/80R15 107/105L LT、215/65R16C 109/107T）"},
        Rejected{"145/80R12 78/80N LT",
                 "タイヤサイズ '145/80R12 78/80N LT' の複輪のロードインデックス 80 が単輪の 78 "
                 "より大きくなっています（単輪/複輪の順で、複輪が小さい。例 80/78N）"},
        Rejected{"P215/65R16C", "タイヤサイズ 'P215/65R16C' の 'P'（乗用車用）と 'C'（小形トラック"
                                "用）は一緒に付きません"},
        Rejected{"P215/65R16 LT", "タイヤサイズ 'P215/65R16 LT' の 'P'（乗用車用）と 'LT'（小形"
                                  "トラック用）は一緒に付きません"},
        // LT and C, the light-truck markings of two sets of tables, on one tyre.
        Rejected{
            "LT215/65R16C 109/107T",
            "タイヤサイズ 'LT215/65R16C 109/107T' の 'LT'（日本・北米の規格の小形トラック用）と"
            " 'C'（欧州の規格の小形トラック用）は一緒に付きません（北米のロードレンジ C なら "
            "'C' の代わりに 6PR と書いてください）"},
        Rejected{"215/65R16C LT", "タイヤサイズ '215/65R16C LT' の 'LT'（日本・北米の規格の小形"
                                  "トラック用）と 'C'（欧州の規格の小形トラック用）は一緒に付きませ"
                                  "ん（北米のロードレンジ C なら 'C' の代わりに 6PR と書いてくださ"
                                  "い）"},
        Rejected{"LT235/85R16C",
                 "タイヤサイズ 'LT235/85R16C' の 'LT'（日本・北米の規格の小形トラ"
                 "ック用）と 'C'（欧州の規格の小形トラック用）は一緒に付きません（北"
                 "米のロードレンジ C なら 'C' の代わりに 6PR と書いてください）"},
        Rejected{"185R14C 8PR LT", "タイヤサイズ '185R14C 8PR LT' の 'LT'（日本・北米の規格の小形"
                                   "トラック用）と 'C'（欧州の規格の小形トラック用）は一緒に付きま"
                                   "せん（北米のロードレンジ C なら 'C' の代わりに 6PR と書いてくだ"
                                   "さい）"},
        Rejected{"215/65R16C 109/107T XL",
                 "タイヤサイズ '215/65R16C 109/107T XL' の 'XL'（乗用車用タイヤの強化）は小形"
                 "トラック用（C）のタイヤには付きません"},
        Rejected{"195/80R15 107/105L LT REINFORCED",
                 "タイヤサイズ '195/80R15 107/105L LT REINFORCED' の 'XL'（乗用車用タイヤの強化）"
                 "は小形トラック用（LT）のタイヤには付きません"},
        Rejected{"T125/70D17 98M",
                 "タイヤサイズ 'T125/70D17 98M' は応急用タイヤ（T で始まるテンポラリースペア）の"
                 "サイズです。応急用はパンクのときに短い距離を走るためのもので、ふだん履くタイヤ"
                 "とは比べません"},
        Rejected{"125/70D17 98M", "タイヤサイズ '125/70D17 98M' の構造 'D'（バイアス）は読めません"
                                  "（ラジアルの R か ZR のサイズを比べます。例 195/65R15）"},
        Rejected{"185/70HR13 86S", "タイヤサイズ '185/70HR13 86S' の速度記号 'S' はサイズの 'HR' "
                                   "と合いません"},
        Rejected{"225/50VR16 92H", "タイヤサイズ '225/50VR16 92H' の速度記号 'H' はサイズの 'VR' "
                                   "と合いません"},
        // ZR is for more than 240 km/h (V, W, Y); above 300 km/h a size carries ZR
        // (https://www.jaxtyres.com.au/knowledge/tyres/tyre-speed-rating).
        Rejected{"225/45ZR17 94H", "タイヤサイズ '225/45ZR17 94H' の速度記号 'H' はサイズの 'ZR' "
                                   "と合いません（ZR は 240 km/h を超えるタイヤの表示で、速度記号"
                                   "は V、W、Y です）"},
        Rejected{"225/45R17 94(Y)", "タイヤサイズ '225/45R17 94(Y)' の速度記号 '(Y)' は 300 km/h "
                                    "を超えるタイヤの表示で、サイズに 'ZR' が要ります（例 "
                                    "265/35ZR18 97(Y)、225/45ZR17 (94Y)）"},
        Rejected{"225/45R17 (94Y)", "タイヤサイズ '225/45R17 (94Y)' のサービス表示 '(94Y)' は "
                                    "300 km/h を超えるタイヤの表示で、サイズに 'ZR' が要ります（例 "
                                    "265/35ZR18 97(Y)、225/45ZR17 (94Y)）"},
        // A second word of one meaning is named with the first; only the same word is "twice".
        Rejected{"225/45R17 94W RFT RFT",
                 "タイヤサイズ '225/45R17 94W RFT RFT' の 'RFT' が二度あります"},
        Rejected{"225/45R17 94W RFT ROF", "タイヤサイズ '225/45R17 94W RFT ROF' の 'ROF' と "
                                          "'RFT' はどちらもランフラットの表示です（一つにしてくだ"
                                          "さい）"},
        Rejected{"225/45R17 94W XL REINFORCED",
                 "タイヤサイズ '225/45R17 94W XL REINFORCED' の 'REINFORCED' と 'XL' はどちらも"
                 "強化（XL）の表示です（一つにしてください）"},
        Rejected{"195/65R15 M+S M/S", "タイヤサイズ '195/65R15 M+S M/S' の 'M/S' と 'M+S' は"
                                      "どちらもM+S（マッド・アンド・スノー）の表示です（一つに"
                                      "してください）"},
        Rejected{"195/65R15 TL TT", "タイヤサイズ '195/65R15 TL TT' の 'TL'（チューブレス）と 'TT'"
                                    "（チューブタイプ）は一緒に付きません"},
        Rejected{"195/65R15 91H RFTX", "タイヤサイズ '195/65R15 91H RFTX' の 'RFTX' が読めません"
                                       "（例 195/65R15 91H XL、145R12 6PR LT、M+S、TL、RFT）"},
        // A control character is written out, the text after it kept.
        Rejected{std::string("195/65R15\0XYZ", 13),
                 "タイヤサイズ '195/65R15\\u0000XYZ' の '\\u0000XYZ' が読めません（例 "
                 "195/65R15 91H XL、145R12 6PR LT、M+S、TL、RFT）"},
        Rejected{"195/65R15\x1f\x7f", "タイヤサイズ '195/65R15\\u001f\\u007f' の "
                                      "'\\u001f\\u007f' が読めません（例 195/65R15 91H XL、145R12 "
                                      "6PR LT、M+S、TL、RFT）"}));

TEST(Size, RefusesAHugeTextAtOnceAndQuotesOnlyItsStart) {
    const std::string huge = "195/" + std::string(26000, '6') + "R15";
    try {
        parseSize(huge);
        FAIL();
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), ("タイヤサイズ '195/" + std::string(36, '6') +
                                "…' が長すぎます（26007 文字。40 文字まで）")
                                   .c_str());
    }
    // A run of digits longer than any range must not overflow either.
    EXPECT_THROW(parseSize("99999999999999999999/65R15"), InputError);
}

} // namespace
} // namespace tavrino::tyre
