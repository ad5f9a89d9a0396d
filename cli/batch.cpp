#include "cli/batch.h"

#include "calc/list_items.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "numtext/errors.h"

#include <algorithm>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

namespace tavrino::cli {

using calc::Colour;
using calc::Field;
using Json = nlohmann::ordered_json;

namespace {

// A line that the tool cannot take as a field set.
class BadLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr Field inputs[] = {Field::Edit1,     Field::ComboBox1, Field::ComboBox3, Field::Edit2,
                            Field::ComboBox2, Field::ComboBox4, Field::Edit8,     Field::Edit13,
                            Field::Edit5,     Field::Edit6};
constexpr Field outputs[] = {Field::Edit3,  Field::Edit4, Field::Edit10,
                             Field::Edit15, Field::Edit7, Field::Edit6};
constexpr Colour colours[] = {Colour::clWindowText, Colour::clBlue, Colour::clRed, Colour::clBlack};
constexpr std::string_view colourKey = "Edit6Color";

std::optional<Field> inputNamed(std::string_view name) {
    for (Field field : inputs) {
        if (calc::fieldName(field) == name) {
            return field;
        }
    }
    return std::nullopt;
}

std::optional<Colour> colourNamed(std::string_view name) {
    for (Colour colour : colours) {
        if (calc::colourName(colour) == name) {
            return colour;
        }
    }
    return std::nullopt;
}

// A real drop-down list can only hold one of its items.
bool isListItem(Field field, std::string_view text) {
    const auto holds = [text](const auto& items) {
        return std::find(items.begin(), items.end(), text) != items.end();
    };
    switch (field) {
    case Field::ComboBox1:
    case Field::ComboBox2:
        return holds(calc::aspectRatioItems);
    case Field::ComboBox3:
    case Field::ComboBox4:
        return holds(calc::wheelSizeItems);
    default:
        return true;
    }
}

Json parseObject(const std::string& line) {
    // The parser keeps the last of two equal keys; a repeated control would lose a text.
    std::set<std::string> keys;
    std::string repeated;
    const auto noteKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1 &&
            !keys.insert(parsed.get<std::string>()).second && repeated.empty()) {
            repeated = parsed.get<std::string>();
        }
        return true;
    };
    Json object;
    try {
        object = Json::parse(line, noteKeys);
    } catch (const Json::parse_error& e) {
        throw BadLine("JSON として読めません（" + std::to_string(e.byte) + " バイト目）");
    }
    if (!object.is_object()) {
        throw BadLine("JSON のオブジェクトではありません");
    }
    if (!repeated.empty()) {
        throw BadLine("'" + repeated + "' が 2 度あります");
    }
    return object;
}

void readFieldSet(const std::string& line, calc::MemoryFieldSet& fields) {
    const Json object = parseObject(line);
    for (const auto& [key, value] : object.items()) {
        if (!value.is_string()) {
            throw BadLine("'" + key + "' の値が文字列ではありません");
        }
        const auto& text = value.get_ref<const std::string&>();
        if (key == colourKey) {
            const auto colour = colourNamed(text);
            if (!colour) {
                throw BadLine("'" + text + "' は Edit6Color の色ではありません");
            }
            fields.setMessageColour(*colour);
            continue;
        }
        const auto field = inputNamed(key);
        if (!field) {
            throw BadLine("'" + key + "' は入力の名前ではありません");
        }
        if (!isListItem(*field, text)) {
            throw BadLine("'" + text + "' は " + key + " の項目にありません");
        }
        fields.set(*field, text);
    }
}

Json passAnswer(const calc::MemoryFieldSet& fields, const numtext::Exception* error) {
    Json answer;
    for (Field field : outputs) {
        answer[std::string(calc::fieldName(field))] = fields.text(field);
    }
    answer[std::string(colourKey)] = calc::colourName(fields.messageColour());
    if (error) {
        answer["error"] = {{"kind", error->className()},
                           {"message", error->message()},
                           {"shown", numtext::displayText(error->message())}};
    } else {
        answer["error"] = nullptr;
    }
    return answer;
}

} // namespace

int runBatch(std::istream& in, std::ostream& out) {
    bool anyBad = false;
    long lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        Json answer;
        calc::MemoryFieldSet fields;
        try {
            readFieldSet(line, fields);
            try {
                calc::Recalculate(fields);
                answer = passAnswer(fields, nullptr);
            } catch (const numtext::Exception& e) {
                answer = passAnswer(fields, &e);
            }
        } catch (const BadLine& e) {
            anyBad = true;
            answer["error"] = {{"kind", "BadInput"}, {"message", e.what()}, {"line", lineNumber}};
        }
        out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }
    return anyBad ? 1 : 0;
}

} // namespace tavrino::cli
