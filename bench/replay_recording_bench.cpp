// What keeping every game as a replay costs a tick: the recorder's note of
// the tick's input, with the state checksum it takes every 50th tick, next
// to the checksum alone.
#include "core/angles.h"
#include "game/new_game.h"
#include "game/prepare_graphics.h"
#include "game/replay_recorder.h"
#include "game/replay_start.h"
#include "game/state_report.h"

#include <benchmark/benchmark.h>

namespace {

void start_game_once()
{
    static bool started = false;
    if (started)
        return;
    init_trig_tables();
    prepare_graphics_headless();
    seed_random(1);
    new_game();
    started = true;
}

void BM_StateChecksum(benchmark::State& state)
{
    start_game_once();
    for (auto _ : state)
        benchmark::DoNotOptimize(state_checksum());
}
BENCHMARK(BM_StateChecksum)->Unit(benchmark::kMicrosecond);

// An hour of ticks fits many times in the runs the benchmark makes.
void BM_RecordTick(benchmark::State& state)
{
    start_game_once();
    ReplayRecorder recorder(replay_start_now());
    recorder.set_up_done();
    bool shown = false;
    for (auto _ : state) {
        recorder.tick_done(shown);
        shown = !shown;
    }
}
BENCHMARK(BM_RecordTick)->Unit(benchmark::kNanosecond);

} // namespace
