#include "calc/memory_field_set.h"
#include "calc/recalculate.h"

#include <benchmark/benchmark.h>

namespace {

using tavrino::calc::Field;

// The typical case: 195/65 R15 against 205/55 R16, with all three meter inputs given.
void fullPass(benchmark::State& state) {
    tavrino::calc::MemoryFieldSet fields;
    fields.set(Field::Edit1, "195");
    fields.set(Field::ComboBox1, "65");
    fields.set(Field::ComboBox3, "15");
    fields.set(Field::Edit2, "205");
    fields.set(Field::ComboBox2, "55");
    fields.set(Field::ComboBox4, "16");
    fields.set(Field::Edit8, "100");
    fields.set(Field::Edit13, "1000");
    fields.set(Field::Edit5, "40");
    for (auto _ : state) {
        tavrino::calc::Recalculate(fields);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fullPass);

} // namespace
