// The batch reader over arbitrary bytes: one answer for every line, each a JSON object with an
// error member (null after a clean pass), a bad line numbered as it came, and the status saying
// whether any line was bad. A small line limit lets short inputs reach the long-line path.
#include "cli/batch.h"
#include "fuzz/fuzz_check.h"
#include "numtext/decimal_separator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using tavrino::fuzz::check;

constexpr std::size_t lineLimit = 200;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    tavrino::numtext::setDecimalSeparator('.');
    // Reads of a few bytes at a time move the lines across the reader's buffer boundaries.
    const std::size_t chunk = size == 0 ? 1 : data[0] % 8 + 1;
    const auto text = tavrino::cli::readText(input);
    std::ostringstream out;
    const auto status = tavrino::cli::runBatch(
        [&](std::span<char> buffer) { return text(buffer.first(std::min(buffer.size(), chunk))); },
        out, lineLimit);

    std::size_t lines = static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n'));
    if (!input.empty() && input.back() != '\n')
        ++lines; // a last line without a newline
    std::istringstream answers(out.str());
    std::size_t count = 0;
    bool anyBad = false;
    for (std::string line; std::getline(answers, line);) {
        ++count;
        const auto answer = nlohmann::json::parse(line, nullptr, false);
        check(answer.is_object() && answer.contains("error"), "answer is an object with an error",
              line);
        const auto& error = answer["error"];
        if (error.is_object() && error.value("kind", "") == "BadInput") {
            anyBad = true;
            check(error.value("line", 0u) == count, "bad line numbered as it came", line);
        } else {
            check(answer.contains("Edit3") && answer.contains("Edit6Color"), "pass answer", line);
        }
    }
    check(count == lines, "one answer per line");
    check(status ==
              (anyBad ? tavrino::cli::ExitStatus::passFailed : tavrino::cli::ExitStatus::done),
          "status says whether a line was bad");
    return 0;
}
