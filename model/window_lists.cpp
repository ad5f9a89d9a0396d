#include "model/window_lists.h"

#include "calc/list_items.h"

namespace tavrino::model {

using calc::Field;

namespace {

void setTyre(calc::MemoryFieldSet& fields, const tyre::Size& size, Field width, Field aspect,
             Field wheel) {
    fields.set(width, std::to_string(static_cast<int>(size.width_mm)));
    fields.set(aspect, std::to_string(size.aspect_percent));
    fields.set(wheel, std::to_string(size.wheel_inch));
}

} // namespace

std::optional<std::string> outsideTheWindow(const tyre::Size& size) {
    if (size.form == tyre::SizeForm::Flotation) {
        return "インチ表記のサイズ";
    }
    if (size.form == tyre::SizeForm::NoAspect) {
        return "偏平率の表示がないサイズ";
    }
    const auto missing = [](Field list, int value) {
        return !calc::listOf(list)->holds(std::to_string(value));
    };
    if (missing(Field::standardAspectRatio, size.aspect_percent)) {
        return "偏平率 " + std::to_string(size.aspect_percent);
    }
    if (missing(Field::standardWheelSize, size.wheel_inch)) {
        return "ホイールサイズ " + std::to_string(size.wheel_inch);
    }
    return std::nullopt;
}

void setStandard(calc::MemoryFieldSet& fields, const tyre::Size& size) {
    setTyre(fields, size, Field::standardWidth, Field::standardAspectRatio,
            Field::standardWheelSize);
}

void setComparison(calc::MemoryFieldSet& fields, const tyre::Size& size) {
    setTyre(fields, size, Field::comparisonWidth, Field::comparisonAspectRatio,
            Field::comparisonWheelSize);
}

} // namespace tavrino::model
