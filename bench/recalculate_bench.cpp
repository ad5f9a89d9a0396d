#include "calc/memory_field_set.h"
#include "calc/recalculate.h"

#include <benchmark/benchmark.h>

namespace {

using tavrino::calc::Field;

// The typical case: 195/65 R15 against 205/55 R16, with all three meter inputs given.
void fullPass(benchmark::State& state) {
    tavrino::calc::MemoryFieldSet fields;
    fields.set(Field::standardWidth, "195");
    fields.set(Field::standardAspectRatio, "65");
    fields.set(Field::standardWheelSize, "15");
    fields.set(Field::comparisonWidth, "205");
    fields.set(Field::comparisonAspectRatio, "55");
    fields.set(Field::comparisonWheelSize, "16");
    fields.set(Field::speedometer, "100");
    fields.set(Field::tripMeter, "1000");
    fields.set(Field::litres, "40");
    for (auto _ : state) {
        tavrino::calc::Recalculate(fields);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fullPass);

} // namespace
