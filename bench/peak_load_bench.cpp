// The heaviest frames against their floor. Each frame's tick (the game's
// logic and drawing) is timed and, straight after it, its floor: the same
// frame's drawing calls recorded from the library and made again with no
// game behind them. Taking turns in one process, machine drift weighs on
// both alike, and each pair gives a ratio. Two loads: every table full
// before each tick, as the simulator's --stress run keeps them, and the
// busiest frames of whole autopilot games.
#include "peak_frames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// Each kept frame's pairs over the passes. The machine interrupts a pass
// now and then, and never speeds one up, so each frame counts with its
// fastest tick and its fastest floor: the frames' spread is then what the
// p99 tells, the heaviest frame against its own floor, not the unluckiest
// moment of the run.
class FrameSamples {
public:
    explicit FrameSamples(size_t frames) : ticks_(frames, INFINITY), floors_(frames, INFINITY) {}

    void add(size_t frame, Clock::duration tick, Clock::duration floor)
    {
        ticks_[frame] = std::min(ticks_[frame], micros(tick));
        floors_[frame] = std::min(floors_[frame], micros(floor));
    }
    void report(benchmark::State& state) const
    {
        std::vector<double> ratios;
        for (size_t frame = 0; frame < ticks_.size(); frame++)
            ratios.push_back(ticks_[frame] / floors_[frame]);
        report(state, "tick", ticks_);
        report(state, "floor", floors_);
        report(state, "ratio", ratios);
        state.counters["frames"] = static_cast<double>(ratios.size());
    }

private:
    static void report(benchmark::State& state, const char* name, std::vector<double> samples)
    {
        if (samples.empty())
            return;
        std::sort(samples.begin(), samples.end());
        state.counters[std::string(name) + "_median"] = samples[samples.size() / 2];
        state.counters[std::string(name) + "_p99"] = samples[samples.size() * 99 / 100];
    }

    std::vector<double> ticks_, floors_;
};

void count_calls(benchmark::State& state, const std::vector<PeakFrame>& frames)
{
    double calls = 0;
    double most = 0;
    for (const PeakFrame& frame : frames) {
        calls += static_cast<double>(frame.drawing.calls.size());
        most = std::max(most, static_cast<double>(frame.drawing.calls.size()));
    }
    state.counters["calls_mean"] = frames.empty() ? 0 : calls / static_cast<double>(frames.size());
    state.counters["calls_most"] = most;
}

void time_against_floor(benchmark::State& state, std::vector<PeakGame> games, int ticks, int keep)
{
    std::optional<FrameSamples> samples;
    try {
        const std::vector<PeakFrame> frames = record_busiest_frames(games, ticks, keep);
        count_calls(state, frames);
        samples.emplace(frames.size());
        for (auto _ : state) {
            Clock::duration spent{};
            play_to_kept_frames(games, frames, [&](const PeakFrame& frame) {
                const Clock::time_point start = Clock::now();
                play_shown_tick();
                const Clock::time_point ticked = Clock::now();
                replay(frame.drawing);
                benchmark::ClobberMemory();
                const Clock::time_point replayed = Clock::now();
                samples->add(static_cast<size_t>(&frame - frames.data()), ticked - start, replayed - ticked);
                spent += replayed - start;
            });
            state.SetIterationTime(std::chrono::duration<double>(spent).count());
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    samples->report(state);
}

// Frames of one stress game, each timed once a pass.
constexpr unsigned STRESS_SEED = 1;
constexpr int STRESS_FRAMES = 48;
constexpr int STRESS_PASSES = 12;

void BM_PeakStress(benchmark::State& state)
{
    time_against_floor(state, {PeakGame::stress(STRESS_SEED)}, STRESS_FRAMES, STRESS_FRAMES);
}
BENCHMARK(BM_PeakStress)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(STRESS_PASSES);

// The busiest frames of whole games, by drawing calls; a protected game
// plays every stage and its bosses, each game takes seconds.
constexpr unsigned AUTOPILOT_SEEDS[] = {1, 2};
constexpr int LONGEST_GAME = 100000;
constexpr int BUSIEST_FRAMES = 200;
constexpr int AUTOPILOT_PASSES = 5;

void BM_PeakAutopilot(benchmark::State& state)
{
    std::vector<PeakGame> games;
    for (unsigned seed : AUTOPILOT_SEEDS)
        games.push_back(PeakGame::autopilot(seed));
    time_against_floor(state, std::move(games), LONGEST_GAME, BUSIEST_FRAMES);
}
BENCHMARK(BM_PeakAutopilot)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(AUTOPILOT_PASSES);

} // namespace
