#pragma once

#include "tyre/alternatives.h"

#include <optional>
#include <string>

namespace tavrino::model {

// One comparison as a front end is asked for it: every text as the user typed it. A text that
// is absent was not given (a field still empty); an empty text that is present was given empty
// and is read, and refused, as such.
struct Request {
    // The two tyres as on their sidewalls: "195/65R15", "145R12 6PR", "31x10.50R15 109S".
    std::optional<std::string> standard;
    std::optional<std::string> comparison;
    // The meter readings (km/h, km) and the litres refuelled, read by the window's rules.
    std::string speed;
    std::string distance;
    std::string litres;
    // The vehicle's placard pressure for the standard tyre, kPa: "230".
    std::optional<std::string> pressure;
    // The pressure table of standard-load tyres: "jatma" (the default) or "etrto".
    std::optional<std::string> load_table;
    // The standard tyre's wheel ("17x7J+48"), the comparison's (else the same wheel) and
    // today's gap from the standard tyre to the fender line in mm, positive inside.
    std::optional<std::string> wheel;
    std::optional<std::string> new_wheel;
    std::optional<std::string> clearance;
    // The vehicle's kind the protrusion is judged for: "passenger" (乗用) or "goods" (貨物).
    std::optional<std::string> vehicle;
    // Whether a reading must be above zero, as a driver's are: the designed window reads a
    // negative speed as it reads any number, a form for drivers refuses it.
    bool readings_above_zero = false;
    // Which of the comparison tyres a shop quotes side by side this one is, from 1: its messages
    // name the second "比較タイヤ 2".
    int comparison_number = 1;
};

} // namespace tavrino::model
