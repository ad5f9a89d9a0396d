#pragma once

#include <string>

namespace tavrino::model {

// The inputs of a request.
enum class Input {
    standard,
    comparison,
    speed,
    distance,
    litres,
    wheel,
    newWheel,
    clearance,
    vehicle,
    pressure,
    loadTable,
};

// An input that cannot be read or used: which one, what is wrong with it in the words of the
// layer that read it (a command line puts it after the option's name), and what a form shows
// beside the field, naming the field once (model/input_message.h).
struct InputError {
    Input input;
    std::string reason; // "ホイール '7J' の…"; a reading's, the window's own error
    std::string message; // "標準タイヤのホイール '7J' の…", "速度: 数字で入力してください…"
};

} // namespace tavrino::model
