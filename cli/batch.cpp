#include "cli/batch.h"

#include "calc/list_items.h"
#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "cli/line_reader.h"
#include "cli/output_error.h"
#include "cli/utf8_check.h"
#include "numtext/errors.h"

#include <algorithm>
#include <cstdio>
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

Json parseObject(std::string_view line) {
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

void readFieldSet(std::string_view line, calc::MemoryFieldSet& fields) {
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

// A line must be UTF-8 text throughout; JSON would stop reading at a NUL byte and drop the rest.
void checkText(std::string_view line) {
    if (const auto nul = line.find('\0'); nul != std::string_view::npos) {
        throw BadLine("NUL 文字（0x00）があります（" + std::to_string(nul + 1) + " バイト目）");
    }
    if (const auto fault = findUtf8Fault(line)) {
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(line[fault->offset]));
        throw BadLine("UTF-8 として読めません（" + std::to_string(fault->offset + 1) +
                      " バイト目 " + byte + ": " + fault->problem + "）");
    }
}

Json answerTo(const LineReader::Line& line, std::size_t lineLimit) {
    if (line.tooLong) {
        throw BadLine("行が長すぎます（1 行は " + std::to_string(lineLimit) + " バイトまで）");
    }
    checkText(line.text);
    calc::MemoryFieldSet fields;
    readFieldSet(line.text, fields);
    try {
        calc::Recalculate(fields);
        return passAnswer(fields, nullptr);
    } catch (const numtext::Exception& e) {
        return passAnswer(fields, &e);
    }
}

} // namespace

int runBatch(std::istream& in, std::ostream& out, std::size_t lineLimit) {
    bool anyBad = false;
    long lineNumber = 0;
    LineReader lines(in, lineLimit);
    while (const auto line = lines.next()) {
        ++lineNumber;
        Json answer;
        try {
            answer = answerTo(*line, lineLimit);
        } catch (const BadLine& e) {
            anyBad = true;
            answer["error"] = {{"kind", "BadInput"}, {"message", e.what()}, {"line", lineNumber}};
        }
        out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        requireWritten(out);
    }
    out.flush();
    requireWritten(out);
    return anyBad ? 1 : 0;
}

} // namespace tavrino::cli
