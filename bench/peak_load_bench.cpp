// The heaviest frame play can ask for: every table full on both sides, as
// the simulator's --stress run keeps them. One tick's logic plus a shown
// frame, beside its floor: the same Allegro drawing with no game behind it
// (the two backdrop copies, one solid sprite per enemy, shot, seeker and
// capsule, one translucent sprite per cloud and enemy bullet, and the copy of
// the whole frame to the screen).
#include "stress_load.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "display/playfield.h"
#include "enemies/enemies.h"
#include "game/new_game.h"
#include "game/play_step.h"
#include "game/prepare_graphics.h"
#include "game/settings.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "projectiles/pickups.h"
#include "projectiles/player_bullets.h"
#include "projectiles/seekers.h"
#include "sprites/sprite_sets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Each iteration's own time, so a run reports its median and 99th
// percentile beside the mean; tools/peak_ratio.sh sets the two benchmarks
// side by side.
class FrameSamples {
public:
    void add(benchmark::State& state, Clock::duration elapsed)
    {
        const double seconds = std::chrono::duration<double>(elapsed).count();
        state.SetIterationTime(seconds);
        micros_.push_back(seconds * 1e6);
    }
    void report(benchmark::State& state)
    {
        if (micros_.empty())
            return;
        std::sort(micros_.begin(), micros_.end());
        state.counters["median_us"] = micros_[micros_.size() / 2];
        state.counters["p99_us"] = micros_[micros_.size() * 99 / 100];
    }

private:
    std::vector<double> micros_;
};

constexpr unsigned STRESS_SEED = 1;
constexpr int PROTECTED = 1000000;

void start_game_once()
{
    static bool started = false;
    if (started)
        return;
    set_config_file("/dev/null");
    init_trig_tables();
    prepare_graphics_headless();
    read_key_bindings();
    srand(1);
    game.difficulty = 1;
    game.start_stage = 1;
    game.stage = 1;
    new_game();
    started = true;
}

void BM_PeakLoadTick(benchmark::State& state)
{
    start_game_once();
    StressLoad load(STRESS_SEED);
    FrameSamples samples;
    for (auto _ : state) {
        player.invulnerable = PROTECTED;
        load.fill();
        const Clock::time_point start = Clock::now();
        play_step([] { return true; });
        samples.add(state, Clock::now() - start);
    }
    samples.report(state);
}
BENCHMARK(BM_PeakLoadTick)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2.0);

// As many of each kind of draw as the full tables make.
constexpr int SOLID_DRAWS = SIDE_COUNT * (ENEMY_SLOTS + PLAYER_BULLET_SLOTS + SEEKER_SLOTS + PICKUP_SLOTS);
constexpr int CLOUD_DRAWS = SIDE_COUNT * CLOUD_SLOTS;
constexpr int BULLET_DRAWS = SIDE_COUNT * ENEMY_BULLET_SLOTS;
// A cloud is drawn about as large as a mid-life explosion frame, an enemy
// bullet about as large as the biggest spark.
constexpr int CLOUD_FRAME = EXPLODE_FRAMES / 2;
constexpr int BULLET_FRAME = 4;

void BM_PeakLoadFloor(benchmark::State& state)
{
    start_game_once();
    BITMAP* screen_copy = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    const RLE_SPRITE* solid = player_rles[0];
    const RLE_SPRITE* cloud = explode_rle[0][CLOUD_FRAME].sprite;
    const RLE_SPRITE* bullet = explode_rle[0][BULLET_FRAME].sprite;
    FrameSamples samples;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        blit(underlay, display[0], 0, 0, 0, 0, PLAYFIELD_WIDTH, PLAYFIELD_HEIGHT);
        blit(underlay2, display[1], 0, 0, 0, 0, PLAYFIELD_WIDTH, PLAYFIELD_HEIGHT);
        for (int i = 0; i < SOLID_DRAWS; i++)
            draw_rle_sprite(display[i % SIDE_COUNT], solid, (i * 37) % PLAYFIELD_WIDTH,
                            (i * 53) % PLAYFIELD_HEIGHT);
        for (int i = 0; i < CLOUD_DRAWS; i++)
            draw_trans_rle_sprite(display[i % SIDE_COUNT], cloud, (i * 41) % PLAYFIELD_WIDTH,
                                  (i * 59) % PLAYFIELD_HEIGHT);
        for (int i = 0; i < BULLET_DRAWS; i++)
            draw_trans_rle_sprite(display[i % SIDE_COUNT], bullet, (i * 43) % PLAYFIELD_WIDTH,
                                  (i * 61) % PLAYFIELD_HEIGHT);
        blit(frame_buffer, screen_copy, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        benchmark::ClobberMemory();
        samples.add(state, Clock::now() - start);
    }
    samples.report(state);
    destroy_bitmap(screen_copy);
}
BENCHMARK(BM_PeakLoadFloor)->Unit(benchmark::kMicrosecond)->UseManualTime()->MinTime(2.0);

} // namespace
