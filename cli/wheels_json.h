#pragma once

#include "tyre/wheel_change.h"

#include <nlohmann/json.hpp>

namespace tavrino::cli {

// The change of wheels as the report's "wheels" object: mm and inches as JSON numbers, null for
// what no published table tells.
nlohmann::ordered_json wheelsJson(const tyre::WheelChange& change);

} // namespace tavrino::cli
