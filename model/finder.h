#pragma once

#include "tyre/alternatives.h"
#include "tyre/report_tables.h"
#include "tyre/size.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrino::model {

// What tavrino-cli says above the finder's list: the standard tyre, the condition, the order
// and the grid, and what the needed load indices mean.
std::string finderHeading(const tyre::Size& standard, const tyre::FinderOptions& options);

// Said when the finder finds nothing.
std::string nothingFound();

// The finder's answer for a standard tyre: the sizes found, nearest first, as rows and as a
// table, and what the list meets.
struct Found {
    std::vector<tyre::Alternative> alternatives;
    tyre::ReportTable table;
    std::string heading;
};

// Throws tyre::InputError as tyre::findAlternatives does.
Found find(const tyre::Size& standard, const tyre::FinderOptions& options);

// The inch-up table a tyre shop shows: for one and two inches up, the standard tyre's wheel and
// three inches up, in that order, the sizes of the grid nearest in diameter.
struct InchUp {
    struct Wheel {
        int inch = 0;
        tyre::ReportTable table; // captioned "17 インチ"
        std::string none; // "17 インチ: 条件に合うサイズはありません。" when it is empty
    };
    // The standard tyre, its diameter, the condition and what the needed load indices mean.
    std::string heading;
    std::vector<Wheel> wheels;
};

// Throws tyre::InputError when the text is no tyre size. The needed load indices hold at the
// placard pressure where the standard tyre's table has it, else at the table's reference.
InchUp inchUp(const std::string& standardText, std::optional<int> pressureKpa = std::nullopt,
              tyre::LoadTable standardLoad = tyre::defaultStandardLoadTable);

} // namespace tavrino::model
