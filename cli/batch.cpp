#include "cli/batch.h"

#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "cli/bad_line.h"
#include "cli/field_set_reader.h"
#include "cli/line_reader.h"
#include "cli/output_error.h"
#include "cli/utf8_check.h"
#include "numtext/errors.h"

#include <cstdio>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace tavrino::cli {

using calc::Field;
using Json = nlohmann::ordered_json;

namespace {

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

ExitStatus runBatch(std::istream& in, std::ostream& out, std::size_t lineLimit) {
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
    return anyBad ? ExitStatus::passFailed : ExitStatus::done;
}

} // namespace tavrino::cli
