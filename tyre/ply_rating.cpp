#include "tyre/ply_rating.h"

#include "tyre/load_index.h"

namespace tavrino::tyre {

namespace {

// The old ply-rated kei and van sizes and the ISO light-truck sizes that replaced them, as
// Japanese tyre shops state them:
//   145R12 6PR = 145/80R12 80/78N LT: クレスコタイヤサービス「軽トラ・軽バンの規格変更！
//     「6PR」と「80/78N」の謎を解く」, https://crescotire.com/blog/commercial-vehicle-guide/
//     02-kei-truck-van-standard, and https://mitsuchi.xsrv.jp/?p=21251 (「145R12 6PRの新表記が
//     145/80R12 80/78N LT（ISO表示）」), https://www.clg-tire.com/2019/11/post-285/
//     (「80/78Nは今までの6PR相当」); 6PR carries 450 kg at 350 kPa, LI 80,
//     https://ll-international-trade.com/archives/4197
//   165R13 8PR = 165/80R13 94/93N LT: コクピットさつま貝塚, a Town Ace van's tyres,
//     https://www.cockpit.co.jp/shop/satsumakaiduka/diary/96421/
// Both carry their index's load in すすてっく「ロードインデックス（荷重指数）の計算方法」's
// 貨物用タイヤの最大負荷能力早見表, https://jidoshaseibi.com/vehicle-inspection/loadindex
// (145R12 6PR 450 kg, 165R13 8PR 670 kg). That table gives loads only, no equivalent size or
// twin-wheel index, so its other sizes are not read from it.
// Other ply-rated sizes have no equivalent we could read published, and get no load index.
constexpr PlyRatingEquivalent published[] = {
    {145, 12, 6, "145/80R12 80/78N LT", 80, 78},
    {165, 13, 8, "165/80R13 94/93N LT", 94, 93},
};

} // namespace

std::optional<PlyRatingEquivalent> plyRatingEquivalent(const Size& size) {
    if (size.form != SizeForm::NoAspect || !size.ply_rating ||
        (size.load_index && !size.service_from_ply_rating)) {
        return std::nullopt;
    }
    for (const PlyRatingEquivalent& equivalent : published) {
        if (equivalent.width_mm == size.width_mm && equivalent.wheel_inch == size.wheel_inch &&
            equivalent.ply_rating == *size.ply_rating) {
            return equivalent;
        }
    }
    return std::nullopt;
}

void readPlyRatingEquivalent(Size& size) {
    if (size.commercial || size.prefix == SizePrefix::P) {
        return;
    }
    const auto equivalent = plyRatingEquivalent(size);
    if (!equivalent) {
        return;
    }
    size.load_index = equivalent->load_index;
    size.load_kg = loadKg(equivalent->load_index);
    size.dual_load_index = equivalent->dual_load_index;
    size.dual_load_kg = loadKg(equivalent->dual_load_index);
    size.service_from_ply_rating = true;
}

} // namespace tavrino::tyre
