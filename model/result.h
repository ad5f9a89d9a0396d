#pragma once

#include "calc/field_set.h"
#include "calc/memory_field_set.h"
#include "model/input.h"
#include "tyre/report.h"
#include "tyre/report_tables.h"
#include "tyre/size.h"
#include "tyre/wheel_change.h"
#include "tyre/wheel_tables.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace tavrino::model {

// The calculator's figures as the window writes them, "" where it writes nothing: the texts of
// the output fields of calc::fieldTable.
class Figures {
public:
    Figures() = default;
    // The outputs of a field set a pass has run over.
    explicit Figures(const calc::MemoryFieldSet& fields);

    const std::string& operator[](calc::Field output) const {
        return texts_[static_cast<std::size_t>(output)];
    }
    // The size message's colour: the comparison tyre larger, smaller or the same.
    calc::Colour sizeColour() const { return colour_; }

private:
    std::array<std::string, calc::fieldCount> texts_; // by field; the inputs' stay empty
    calc::Colour colour_ = calc::Colour::clWindowText;
};

// The window's own pass over the request's texts, for sizes its lists hold: the first error
// ends it, what it wrote before stays, and the error is kept for the front end to raise.
struct WindowPass {
    Figures figures;
    std::exception_ptr error;
};

// A verdict and what it rests on: its word (tyre/verdict_text.h) and the figures.
struct Verdict {
    bool pass = false;
    std::string text;
    std::string detail;
    bool asks = false; // no verdict yet: `text` asks for what it needs
};

// The change of wheels and what a drawing of it needs.
struct Wheels {
    tyre::WheelChange change;
    tyre::WheelTables tables;
    tyre::Wheel standard_wheel;
    tyre::Wheel comparison_wheel;
};

// Everything a front end shows of one comparison.
struct Result {
    std::optional<tyre::Size> standard; // each size that reads
    std::optional<tyre::Size> comparison;
    // Why the window's lists cannot hold a size that reads, "偏平率 25": the window's pass then
    // does not run and the figures come from tyre/'s diameters by the same rules.
    std::optional<std::string> outside;
    // Each reading that cannot be read left out; its error is in `errors`.
    Figures figures;
    std::optional<WindowPass> window; // when both sizes fit the window's lists
    // When both sizes read.
    std::optional<tyre::Report> report;
    std::optional<tyre::ReportTables> tables;
    std::optional<Verdict> inspection;   // Japan's speedometer test at 40 km/h
    std::optional<Verdict> load;         // when both tyres carry a load index
    std::optional<Verdict> speed_rating; // when both tyres carry a speed symbol
    std::optional<Wheels> wheels;        // when both sizes and the standard tyre's wheel read
    // The standard tyre's wheel when it reads and fits the standard tyre, for a drawing of what
    // can be drawn while the change cannot be made.
    std::optional<tyre::Wheel> standard_wheel;
    std::vector<InputError> errors; // in the order they are read
    // What the figures wait for: a tyre not given and each input that cannot be read. A placard
    // pressure that reads but that the tyres' tables cannot use holds nothing up: its error says
    // why there is no load at it.
    std::vector<Input> awaited;

    const InputError* errorOf(Input input) const;
};

} // namespace tavrino::model
