#include <benchmark/benchmark.h>

#include "core/BigNumber.h"

namespace {

using game::BigNumber;

/// Hit points and damage as the hero's bars and the match read them each frame: a sum of two amounts, cut to whole.
void ReadWhole(benchmark::State& state) {
    std::vector<BigNumber> amounts;
    for (int amount = 1; amount <= 1000; ++amount) amounts.push_back(BigNumber(amount * 7919) + BigNumber(0.001, 1));
    int64_t sum = 0;
    for (auto _ : state) {
        for (const BigNumber& amount : amounts) sum += state.range(0) == 0 ? amount.ToInt() : amount.ToLong();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}
BENCHMARK(ReadWhole)->ArgName("long")->Arg(0)->Arg(1);

}  // namespace
