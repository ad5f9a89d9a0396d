#include "tyre/wheel_tables.h"

#include "tyre/japan_protrusion.h"
#include "tyre/number_text.h"
#include "tyre/verdict_text.h"

#include <cmath>

namespace tavrino::tyre {

namespace {

using Align = ReportTable::Align;

std::string offsetText(double mm) {
    return (mm < 0 ? "-" : "+") + shortestText(std::fabs(mm));
}

std::string measuringText(const MountedTyre& tyre) {
    return tyre.measuring_rim_in ? rimWidthText(*tyre.measuring_rim_in) : "不明";
}

std::string approvedText(const MountedTyre& tyre) {
    return tyre.approved_rim_in ? rimWidthText(tyre.approved_rim_in->low_in) + "〜" +
                                      rimWidthText(tyre.approved_rim_in->high_in)
                                : "不明";
}

// Where the range comes from: a published table, the rule around the measuring rim, or none.
std::string approvedSourceText(const MountedTyre& tyre) {
    if (!tyre.approved_rim_source) {
        return "不明";
    }
    return *tyre.approved_rim_source == RimRangeSource::Published ? "公表値" : "目安";
}

std::string approvalText(const MountedTyre& tyre) {
    if (!tyre.rim_approved) {
        return "不明";
    }
    return *tyre.rim_approved ? "範囲内" : "範囲外";
}

// "17.7 mm 外へ": a distance and the way it goes, `positive` being the way of a positive one.
std::string moveText(double mm, const char* positive, const char* negative) {
    if (mm == 0) {
        return "変わらず";
    }
    return fixedText(std::fabs(mm), 1) + " mm " + (mm > 0 ? positive : negative);
}

// The gap measured today: positive inside the fender line.
std::string clearanceText(double mm) {
    if (mm == 0) {
        return "0 mm（フェンダーと面一）";
    }
    return fixedText(std::fabs(mm), 1) + (mm > 0 ? " mm 内側" : " mm はみ出し");
}

// The verdict of Japan's rule as the vehicle's kind gives it.
std::string verdictText(const Protrusion& p) {
    const std::string limit = shortestText(tyreProtrusionAllowanceMm);
    if (p.wheel_out) {
        return passText(false) + "（ホイールがはみ出し）";
    }
    if (!p.pass) {
        return "判定できません（車の種類が不明）";
    }
    if (p.vehicle == VehicleKind::Passenger) {
        return passText(*p.pass) +
               (*p.pass ? "（" + limit + " mm 未満）" : "（" + limit + " mm 以上）");
    }
    return passText(*p.pass) + (*p.pass ? "（はみ出しなし）" : "（貨物車ははみ出し不可）");
}

} // namespace

WheelTables wheelTables(const WheelChange& change) {
    const MountedTyre& a = change.standard;
    const MountedTyre& b = change.comparison;
    WheelTables tables;
    tables.wheels = {
        "ホイールとタイヤ",
        {Align::Left, Align::Right, Align::Right},
        {"", "標準タイヤ", "比較タイヤ"},
        {{"ホイール", a.wheel.normalised(), b.wheel.normalised()},
         {"インセット (mm)", offsetText(a.wheel.offset_mm), offsetText(b.wheel.offset_mm)},
         {"測定リム幅", measuringText(a), measuringText(b)},
         {"適用リム幅", approvedText(a), approvedText(b)},
         {"適用リム幅の出典", approvedSourceText(a), approvedSourceText(b)},
         {"適用リム幅の判定", approvalText(a), approvalText(b)},
         {"タイヤ断面幅 (mm)", fixedText(a.section_width_mm, 1),
          fixedText(b.section_width_mm, 1)}}};
    const TableRow rimOuter{"リム外側の面", moveText(change.outer_change_mm, "外へ", "内へ")};
    const TableRow rimInner{"リム内側の面",
                            moveText(change.inner_change_mm, "内へ（サスペンション側）", "外へ")};
    const TableRow tyreOuter{"タイヤ外側の面",
                             moveText(change.tyre_outer_change_mm, "外へ", "内へ")};
    tables.movement = {"位置の変化（標準から比較へ）",
                       {Align::Left, Align::Left},
                       {"", "動き"},
                       {rimOuter, rimInner, tyreOuter}};
    const auto label = [](const TableRow& row) { return row[0] + " " + row[1]; };
    tables.moves = {label(rimOuter), label(rimInner), label(tyreOuter)};
    tables.notes.push_back("タイヤ断面幅は測定リムでの公称幅から UN R30 の式（リム幅 1 mm で " +
                           shortestText(0.4) + " mm）で求めた値で、銘柄ごとの実寸とは違います");
    if (!a.measuring_rim_in || !b.measuring_rim_in) {
        tables.notes.push_back("測定リムが不明なタイヤ（インチ表記のサイズ）の断面幅は、"
                               "リム幅によらず公称幅としています");
    }
    if (a.approved_rim_source == RimRangeSource::MeasuringRimRule ||
        b.approved_rim_source == RimRangeSource::MeasuringRimRule) {
        tables.notes.push_back(
            "適用リム幅の「目安」は、サイズごとの公表値が手元にないサイズについて、"
            "測定リム幅の 0.5J 下から 1J 上までとしたものです。タイヤメーカーの"
            "サイズ表で確かめてください");
    }
    if (!a.approved_rim_in || !b.approved_rim_in) {
        tables.notes.push_back(std::string(flotationRimsUnknown));
    }
    if (change.protrusion) {
        const Protrusion& p = *change.protrusion;
        const double limit = tyreProtrusionAllowanceMm;
        std::vector<TableRow> rows = {
            {"今のタイヤとフェンダーの隙間", clearanceText(p.clearance_mm)},
            {"比較タイヤ", p.tyre_mm > 0 ? fixedText(p.tyre_mm, 1) + " mm はみ出し"
                           : p.tyre_mm < 0
                               ? "はみ出しなし（" + fixedText(-p.tyre_mm, 1) + " mm 内側）"
                               : "フェンダーと面一"}};
        rows.push_back({"車の種類", !p.vehicle ? "不明（指定なし）"
                                    : p.vehicle_assumed
                                        ? "乗用（指定なし）"
                                        : std::string(vehicleKindName(*p.vehicle))});
        if (p.wheel_out) {
            rows.push_back({"比較ホイール（リム）", fixedText(p.wheel_mm, 1) + " mm はみ出し"});
        }
        rows.push_back({"判定", verdictText(p)});
        tables.protrusion = ReportTable{"フェンダーからのはみ出し（保安基準 第18条）",
                                        {Align::Left, Align::Left},
                                        {"", ""},
                                        rows};
        tables.notes.push_back(
            "車軸の真上から前方 30°・後方 50° の範囲で、乗用車（乗車定員 10 人以上の車、二輪・三輪"
            "車、被牽引車などを除く）のタイヤは " +
            shortestText(limit) + " mm 未満のはみ出しなら" + passText(true) +
            "です（保安基準 第18条、細目告示、2017年6月改正）。"
            "ホイール・ナット・キャップは少しでもはみ出すと" +
            passText(false) + "です");
        if (p.vehicle != VehicleKind::Passenger) {
            tables.notes.push_back("貨物車（1・4 ナンバーなど）のタイヤには " +
                                   shortestText(limit) + " mm の扱いがなく、少しでもはみ出すと" +
                                   passText(false) +
                                   "です（保安基準 "
                                   "第18条、細目告示 第22条・第100条）");
        }
        tables.notes.push_back("隙間は利用者が測った値です。車高、キャンバー、ハンドルを切った"
                               "ときの位置では変わります");
    }
    // Each row of the answers, its cells spaced, after what the picture is.
    tables.summary = "ホイールとタイヤの断面";
    const auto tell = [&](const ReportTable& table) {
        for (const TableRow& row : table.rows) {
            tables.summary += "、";
            for (std::size_t cell = 0; cell < row.size(); ++cell) {
                tables.summary += (cell > 0 ? " " : "") + row[cell];
            }
        }
    };
    tell(tables.movement);
    if (tables.protrusion) {
        tell(*tables.protrusion);
    }
    return tables;
}

} // namespace tavrino::tyre
