#include "tyre/alternatives.h"
#include "tyre/report.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavrino::tyre;

// The whole grid with the widest tolerance and no limit: the most work one search can be.
void findAlternativesOverTheWholeGrid(benchmark::State& state) {
    const Size standard = parseSize("195/65R15");
    FinderOptions options;
    options.within_percent = 50;
    options.widths = {{gridNarrowest, gridWidest}};
    options.limit = 100000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(findAlternatives(standard, options));
    }
}
BENCHMARK(findAlternativesOverTheWholeGrid)->Unit(benchmark::kMicrosecond);

// What --details computes beyond the window's pass: two sizes read and the report.
void fullReport(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(compare(parseSize("195/65R15 91H"), parseSize("205/55R16 91V")));
    }
}
BENCHMARK(fullReport);

} // namespace
