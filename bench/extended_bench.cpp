// The software extended type's operations beside the x87 unit's (where the machine has one).
// A full pass with each type is fullPass in recalculate_bench, run from a build of each type.
#include "numtext/soft_extended.h"
#if TAVRINO_EXTENDED_X87
#include "numtext/x87_extended.h"
#endif

#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using tavrino::numtext::SoftExtended;

// Operands from everyday magnitudes, so no operation meets a special value.
std::vector<double> operands() {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> between(0.001, 1000.0);
    std::vector<double> values(1024);
    for (double& value : values)
        value = between(random);
    return values;
}

template <typename Extended, typename Operation>
void binary(benchmark::State& state, Operation operation) {
    std::vector<Extended> values;
    for (const double value : operands())
        values.emplace_back(value);
    std::size_t i = 0;
    for (auto _ : state) {
        const Extended result = operation(values[i % 1024], values[(i + 1) % 1024]);
        benchmark::DoNotOptimize(result);
        ++i;
    }
}

template <typename Extended> void add(benchmark::State& state) {
    binary<Extended>(state, [](Extended a, Extended b) { return a + b; });
}
template <typename Extended> void multiply(benchmark::State& state) {
    binary<Extended>(state, [](Extended a, Extended b) { return a * b; });
}
template <typename Extended> void divide(benchmark::State& state) {
    binary<Extended>(state, [](Extended a, Extended b) { return a / b; });
}
template <typename Extended> void fromAndToDouble(benchmark::State& state) {
    const std::vector<double> values = operands();
    std::size_t i = 0;
    for (auto _ : state) {
        const double result = static_cast<double>(Extended(values[i % 1024]) * 3);
        benchmark::DoNotOptimize(result);
        ++i;
    }
}

BENCHMARK(add<SoftExtended>);
BENCHMARK(multiply<SoftExtended>);
BENCHMARK(divide<SoftExtended>);
BENCHMARK(fromAndToDouble<SoftExtended>);
#if TAVRINO_EXTENDED_X87
using tavrino::numtext::X87Extended;
BENCHMARK(add<X87Extended>);
BENCHMARK(multiply<X87Extended>);
BENCHMARK(divide<X87Extended>);
BENCHMARK(fromAndToDouble<X87Extended>);
#endif

} // namespace
