// Start-up cost: reading the shipped equipment database, and building the default
// design over it as the program does before its window first shows.

#include <benchmark/benchmark.h>

#include "bench/counted.h"
#include "changes/startup.h"
#include "database/binary_database.h"
#include "model/silent_host.h"

namespace {

using tarvex::SilentHost;

void loadShippedDatabase(benchmark::State& state) {
    SilentHost host;
    for (auto _ : state) {
        const tarvex::bench::Counted counted;
        tarvex::EquipmentTable table = tarvex::loadEquipmentTable(TARVEX_PROGRAM_DIR, host);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(loadShippedDatabase)->Unit(benchmark::kMicrosecond);

void startUpDefaultDesign(benchmark::State& state) {
    SilentHost host;
    const tarvex::EquipmentTable table = tarvex::loadEquipmentTable(TARVEX_PROGRAM_DIR, host);
    for (auto _ : state) {
        const tarvex::bench::Counted counted;
        tarvex::MechDesign design;
        tarvex::Editor editor{design, table, host, TARVEX_PROGRAM_DIR};
        tarvex::startUp(editor);
        benchmark::DoNotOptimize(design);
    }
}
BENCHMARK(startUpDefaultDesign)->Unit(benchmark::kMicrosecond);

}  // namespace
