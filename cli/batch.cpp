#include "cli/batch.h"

#include "calc/memory_field_set.h"
#include "calc/recalculate.h"
#include "cli/bad_line.h"
#include "cli/batch_keys.h"
#include "cli/field_set_reader.h"
#include "cli/line_reader.h"
#include "cli/output_error.h"
#include "cli/system_error_text.h"
#include "cli/utf8_check.h"
#include "numtext/errors.h"

#include <cstdio>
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
    answer[batchKeys::colour] = calc::colourName(fields.messageColour());
    if (error) {
        answer[batchKeys::error] = {{batchKeys::kind, error->className()},
                                    {batchKeys::message, error->message()},
                                    {batchKeys::shown, numtext::displayText(error->message())}};
    } else {
        answer[batchKeys::error] = nullptr;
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

ExitStatus runBatch(const ReadInput& read, std::ostream& out, std::size_t lineLimit) {
    bool anyBad = false;
    long lineNumber = 0;
    LineReader lines(
        [&](std::span<char> buffer) {
            // Answers go out before the tool waits for more input, so that a program can talk
            // to it line by line.
            out.flush();
            requireWritten(out);
            const ReadResult got = read(buffer);
            if (got.error != 0) {
                const std::string after =
                    lineNumber == 0 ? "" : std::to_string(lineNumber) + " 行目まで答えた後で ";
                throw InputFailure("標準入力を読めません（" + after + systemErrorText(got.error) +
                                   "）");
            }
            return got.bytes;
        },
        lineLimit);
    while (const auto line = lines.next()) {
        ++lineNumber;
        Json answer;
        try {
            answer = answerTo(*line, lineLimit);
        } catch (const BadLine& e) {
            anyBad = true;
            answer[batchKeys::error] = {{batchKeys::kind, batchKeys::badInput},
                                        {batchKeys::message, e.message()},
                                        {batchKeys::line, lineNumber}};
        }
        out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        requireWritten(out);
    }
    out.flush();
    requireWritten(out);
    return anyBad ? ExitStatus::passFailed : ExitStatus::done;
}

} // namespace tavrino::cli
