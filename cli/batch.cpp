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

using calc::Field;
using Json = nlohmann::ordered_json;

namespace {

// A line that the tool cannot take as a field set.
class BadLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr std::string_view colourKey = "Edit6Color";

// A line names inputs, and may give the size message an earlier pass left.
std::optional<Field> settableNamed(std::string_view name) {
    const auto field = calc::fieldNamed(name);
    if (field &&
        (*field == Field::Edit6 || std::find(calc::inputFields.begin(), calc::inputFields.end(),
                                             *field) != calc::inputFields.end()))
        return field;
    return std::nullopt;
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
            const auto colour = calc::colourNamed(text);
            if (!colour) {
                throw BadLine("'" + text + "' は Edit6Color の色ではありません");
            }
            fields.setMessageColour(*colour);
            continue;
        }
        const auto field = settableNamed(key);
        if (!field) {
            throw BadLine("'" + key + "' は入力の名前ではありません");
        }
        const auto list = calc::listOf(*field);
        if (list && !list->holds(text)) {
            throw BadLine("'" + text + "' は " + key + " の項目にありません");
        }
        fields.set(*field, text);
    }
}

Json passAnswer(const calc::MemoryFieldSet& fields, const numtext::Exception* error) {
    Json answer;
    for (const Field field : calc::outputFields) {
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
