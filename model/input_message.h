#pragma once

#include "model/input.h"

#include <string>

namespace tavrino::model {

// What a form calls an input, "標準タイヤのホイール"; the comparison tyre is numbered from the
// second of those a shop quotes side by side, "比較タイヤ 2".
std::string nameOf(Input input, int comparisonNumber);

// A message as a form shows it beside its field, naming the field once: one that begins with the
// field's name stands as it is, one whose subject is the last word of it ("ホイール '7J' の…" of
// 標準タイヤのホイール) takes the whole name there, and any other follows the name.
std::string namedOnce(const std::string& name, const std::string& message);

} // namespace tavrino::model
