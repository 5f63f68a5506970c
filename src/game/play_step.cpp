/*
 * Runs one game tick, then draws its frame unless the tick moved to the next stage, timing the
 * logic and the drawing apart when asked.
 */
#include "game/play_step.h"

#include "game/frame.h"

TickResult play_step(const FrameShown& shown, StepTimes* times)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = times ? Clock::now() : Clock::time_point{};
    const TickResult tick = game_tick();
    const Clock::time_point logic_done = times ? Clock::now() : Clock::time_point{};
    // On a stage-transition tick nothing is drawn, and `shown` is never called.
    if (!tick.stage_transition)
        draw_frame(shown());
    if (times) {
        times->logic = logic_done - start;
        times->frame = Clock::now() - logic_done;
    }
    return tick;
}
