// Both ratings together, as saving and printing compute them: the battle value walks
// every mounted item and every slot, the price every component of the design.

#include "ratings/ratings.h"

#include <benchmark/benchmark.h>

#include "bench/counted.h"
#include "bench/loaded_design.h"

namespace tarvex {
namespace {

void computeRatings(benchmark::State& state) {
    MechDesign design;
    SilentHost host;
    Editor editor{design, bench::shippedTable(), host, TARVEX_PROGRAM_DIR};
    bench::buildCompleteDesign(editor);
    for (auto _ : state) {
        const bench::Counted counted;
        tarvex::computeRatings(design, editor.table);
        // (DoNotOptimize on an optional held in a register loses its flag with GCC.)
        benchmark::ClobberMemory();
    }
    if (!design.battleValue || !design.mechCost) state.SkipWithError("no ratings computed");
}
BENCHMARK(computeRatings)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvex
