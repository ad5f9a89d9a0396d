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

// An input that cannot be read: which one, what is wrong with it in the words of the layer
// that read it, and what a form shows beside the field.
struct InputError {
    Input input;
    std::string reason;  // "'abc' はタイヤサイズとして読めません"
    std::string message; // "0 より大きい数を入力してください（例 100）"
};

} // namespace tavrino::model
