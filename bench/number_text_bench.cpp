#include "numtext/integer_text.h"
#include "numtext/real_text.h"
#include "numtext/real_writing.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Each pair times one of our conversions and the C library's closest counterpart over the same
// texts or values: a mix of what the window holds (widths, list entries, diameters, meter
// readings, cut results, fuel economies, the rare exponent form).
namespace {

using namespace tavrino::numtext;

const std::vector<std::string> integerTexts = {"195", "205", "65",  "15", "55",   "16",
                                               "80",  "14",  "175", "-3", "1000", "235"};

const std::vector<std::string> realTexts = {"634.5",
                                            "631.9",
                                            "99.6402299880981",
                                            "0.000123",
                                            "1.23456789012346E15",
                                            "195",
                                            "103.0",
                                            "40",
                                            "25.76",
                                            "0.409770011901855",
                                            "1030.92777",
                                            "2.5e-3",
                                            "1000",
                                            "61.8",
                                            "576"};

std::vector<double> realValues() {
    std::vector<double> values;
    for (const auto& text : realTexts)
        values.push_back(std::strtod(text.c_str(), nullptr));
    values.push_back(1.0 / 3);
    values.push_back(static_cast<double>(1.0309278f));
    return values;
}

void integerReading(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& text : integerTexts)
            benchmark::DoNotOptimize(readInteger(text));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(integerTexts.size()));
}
BENCHMARK(integerReading);

void integerReadingStrtol(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& text : integerTexts)
            benchmark::DoNotOptimize(std::strtol(text.c_str(), nullptr, 10));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(integerTexts.size()));
}
BENCHMARK(integerReadingStrtol);

void realReading(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& text : realTexts)
            benchmark::DoNotOptimize(readReal(text));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(realTexts.size()));
}
BENCHMARK(realReading);

void realReadingStrtold(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& text : realTexts)
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(realTexts.size()));
}
BENCHMARK(realReadingStrtold);

void realWriting(benchmark::State& state) {
    const std::vector<double> values = realValues();
    for (auto _ : state)
        for (const double value : values)
            benchmark::DoNotOptimize(writeReal(value));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(realWriting);

void realWritingSnprintf(benchmark::State& state) {
    const std::vector<double> values = realValues();
    char text[64];
    for (auto _ : state)
        for (const double value : values) {
            std::snprintf(text, sizeof text, "%.15Lg", static_cast<long double>(value));
            benchmark::DoNotOptimize(text);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(realWritingSnprintf);

} // namespace
