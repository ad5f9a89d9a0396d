#include "cli/batch.h"
#include "numtext/decimal_separator.h"

#include <benchmark/benchmark.h>
#include <sstream>
#include <string>

// Lines per second (items_per_second) through the batch reader: typical field sets, and the
// worst lines a hostile input can hold, each about the line limit of 1 MiB or beyond it.
namespace {

using tavrino::cli::maxLineBytes;

void answerLines(benchmark::State& state, const std::string& line, int count) {
    tavrino::numtext::setDecimalSeparator('.');
    std::string input;
    for (int i = 0; i < count; ++i)
        input += line + "\n";
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(tavrino::cli::runBatch(tavrino::cli::readText(input), out));
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

// An object of keys made by `key` from their numbers, just under the line limit.
template <typename Key> std::string keys(Key key) {
    std::string line = "{";
    for (int i = 0; line.size() < maxLineBytes - 64; ++i)
        line += key(i) + ",";
    line.back() = '}';
    return line;
}

// One text of a control filling the line.
std::string longText(const std::string& before, char digit, std::size_t bytes) {
    return before + std::string(bytes - before.size() - 2, digit) + "\"}";
}

const std::string fullLine =
    R"({"Edit1":"195","ComboBox1":"65","ComboBox3":"15","Edit2":"205","ComboBox2":"55",)"
    R"("ComboBox4":"16","Edit8":"100","Edit13":"1000","Edit5":"40"})";

BENCHMARK_CAPTURE(answerLines, typicalFullComparison, fullLine, 1000);
BENCHMARK_CAPTURE(answerLines, typicalOneWidth, std::string(R"({"Edit1":"195"})"), 1000);
BENCHMARK_CAPTURE(answerLines, worstDistinctKeys,
                  keys([](int i) { return "\"k" + std::to_string(i) + "\":\"\""; }), 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answerLines, worstOneKeyRepeated,
                  keys([](int) { return std::string(R"("Edit1":"195")"); }), 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answerLines, worstMeterReadingDigits,
                  longText(R"({"Edit1":"195","Edit2":"205","Edit8":")", '9', maxLineBytes), 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answerLines, worstWidthDigits, longText(R"({"Edit1":")", '1', maxLineBytes), 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(answerLines, worstBeyondTheLimit,
                  longText(R"({"Edit1":")", '1', 4 * maxLineBytes), 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
