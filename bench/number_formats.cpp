// Whole numbers as the lists and the sheet show them ("##" and "###,##0"): every list
// redraw writes a few dozen.

#include <benchmark/benchmark.h>

#include <array>

#include "bench/counted.h"
#include "model/formats.h"

namespace tarvex {
namespace {

// Heats, damages and counts as the lists hold them, with ratings and negatives.
constexpr std::array<int, 8> wholeNumbers{0, 3, 10, 24, -5, 1'250, 48'700, 1'234'567};

// One formatting call a counted scope, over the values in turn.
template <typename Format>
void formatEach(benchmark::State& state, Format format) {
    std::size_t i = 0;
    for (auto _ : state) {
        const int value = wholeNumbers[i++ % wholeNumbers.size()];
        const bench::Counted counted;
        benchmark::DoNotOptimize(format(value));
    }
}

void formatWholeNumber(benchmark::State& state) {
    formatEach(state, [](int value) { return formatHash(value); });
}
BENCHMARK(formatWholeNumber);

void formatWholeNumberWithSeparators(benchmark::State& state) {
    formatEach(state, [](int value) { return formatThousands(value); });
}
BENCHMARK(formatWholeNumberWithSeparators);

}  // namespace
}  // namespace tarvex
