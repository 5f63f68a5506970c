// Every sprite set is built while the splash screen shows; the whole
// preparation has to stay well under a second.
#include "core/angles.h"
#include "sprites/sprite_preparation.h"

#include <benchmark/benchmark.h>

namespace {

// The sets are kept for the program's life, so every run leaves its sprites
// behind; a few runs measure it well enough.
constexpr int RUNS = 5;

void BM_PrepareSpriteSets(benchmark::State& state)
{
    init_trig_tables();
    for (auto _ : state)
        prepare_sprite_sets();
}
BENCHMARK(BM_PrepareSpriteSets)->Iterations(RUNS)->Unit(benchmark::kMillisecond);

} // namespace
