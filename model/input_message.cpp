#include "model/input_message.h"

namespace tavrino::model {

std::string nameOf(Input input, int comparisonNumber) {
    switch (input) {
    case Input::standard:
        return "標準タイヤ";
    case Input::comparison:
        return comparisonNumber > 1 ? "比較タイヤ " + std::to_string(comparisonNumber)
                                    : "比較タイヤ";
    case Input::speed:
        return "速度";
    case Input::distance:
        return "距離";
    case Input::litres:
        return "給油量";
    case Input::wheel:
        return "標準タイヤのホイール";
    case Input::newWheel:
        return "比較タイヤのホイール";
    case Input::clearance:
        return "フェンダーまでの隙間";
    case Input::vehicle:
        return "車の種類";
    case Input::pressure:
        return "指定空気圧";
    case Input::loadTable:
        return "空気圧表";
    }
    return "";
}

std::string namedOnce(const std::string& name, const std::string& message) {
    if (message.starts_with(name)) {
        return message;
    }
    const std::string subject = message.substr(0, message.find(' '));
    if (!subject.empty() && name.ends_with(subject)) {
        return name + message.substr(subject.size());
    }
    return name + ": " + message;
}

} // namespace tavrino::model
