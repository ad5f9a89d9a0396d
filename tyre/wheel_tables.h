#pragma once

#include "tyre/report_tables.h"
#include "tyre/wheel_change.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrino::tyre {

// A wheel change under Japanese captions, as texts for the command-line tool and the page.
struct WheelTables {
    ReportTable wheels;                    // the two tyres on their wheels, side by side
    ReportTable movement;                  // how far each face moves, and which way
    std::optional<ReportTable> protrusion; // against the fender line, when a gap was measured
    std::vector<std::string> notes;        // the rule's conditions and what the figures assume
    // What a drawing of the change shows, in words: "ホイールとタイヤの断面、" and the rows of
    // the movement and the protrusion, for a picture's title.
    std::string summary;
    // Each face and how far it moves, as the movement table says it ("リム外側の面 31.1 mm
    // 外へ"), to label a drawing's faces.
    struct Moves {
        std::string rim_outer, rim_inner, tyre_outer;
    } moves;
};

WheelTables wheelTables(const WheelChange& change);

} // namespace tavrino::tyre
