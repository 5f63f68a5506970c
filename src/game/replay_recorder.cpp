/*
 * Records a game as it is played, as its start, its tick inputs run-length encoded and state
 * checksums taken along the way. The constructor keeps the start, set_up_done adds the first
 * checksum once set-up has run, and tick_done is called once per tick to extend the runs and add a
 * checksum at each interval. replay and replay_to_last_checksum both copy the record and close it
 * differently, so recording can go on after either.
 */
#include "game/replay_recorder.h"

#include "core/player_state.h"
#include "game/state_report.h"
#include "player/control_source.h"

#include <algorithm>

ReplayRecorder::ReplayRecorder(ReplayStart start)
{
    replay_.start = std::move(start);
}

void ReplayRecorder::set_up_done()
{
    replay_.checksums.push_back(state_checksum());
}

void ReplayRecorder::tick_done(bool shown)
{
    const TickInput input{last_control_keys.held, shown};
    // Consecutive ticks with the same held keys and the same shown flag share one run, so three
    // such ticks make one run of count 3. The sum of all run counts always equals ticks_.
    if (!replay_.runs.empty() && replay_.runs.back().input == input)
        replay_.runs.back().count++;
    else
        replay_.runs.push_back({input, 1});
    ticks_++;
    if (ticks_ % REPLAY_CHECKSUM_INTERVAL == 0)
        replay_.checksums.push_back(state_checksum());
}

Replay ReplayRecorder::replay(bool game_ended) const
{
    Replay kept = replay_;
    // When the last tick already landed on the interval, its checksum is there and is not added
    // twice.
    if (ticks_ % REPLAY_CHECKSUM_INTERVAL != 0)
        kept.checksums.push_back(state_checksum());
    kept.ending = !game_ended ? GameEnding::LEFT : player.alive ? GameEnding::WON : GameEnding::GAME_OVER;
    return kept;
}

Replay ReplayRecorder::replay_to_last_checksum() const
{
    Replay kept = replay_;
    // Say ticks_ is 7 past the last checksum and the runs end with counts 5 and 4. The last run
    // loses 4 and is popped, then the one before loses 3 and keeps 2.
    uint64_t surplus = ticks_ % REPLAY_CHECKSUM_INTERVAL;
    // The runs hold ticks_ ticks in all, so back() has a run while surplus is above 0.
    while (surplus > 0) {
        TickRun& last = kept.runs.back();
        const uint64_t cut = std::min<uint64_t>(surplus, last.count);
        last.count -= static_cast<uint32_t>(cut);
        surplus -= cut;
        if (last.count == 0)
            kept.runs.pop_back();
    }
    kept.ending = GameEnding::LEFT;
    return kept;
}
