/*
 * Finds each game's frames with the most drawing calls and plays the games again to reach them.
 * record_busiest_frames plays each game under a DrawRecorder and keeps a bounded heap per game. It
 * checks each kept frame by replaying it over a saved copy of the picture before.
 * play_to_kept_frames needs the frames grouped by game and ordered by tick, as they are returned.
 */
#include "peak_frames.h"

#include "core/world.h"
#include "display/playfield.h"
#include "game/play_step.h"

#include <allegro.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// True when a has more calls than b; as a heap order this puts the frame with the fewest calls at
// the front.
bool fewer_calls(const PeakFrame& a, const PeakFrame& b)
{
    return a.drawing.calls.size() > b.drawing.calls.size();
}

bool by_tick(const PeakFrame& a, const PeakFrame& b)
{
    return a.tick < b.tick;
}

std::string where(const PeakFrame& frame)
{
    return "game " + std::to_string(frame.game) + " tick " + std::to_string(frame.tick);
}

// The frame drawn again over the picture before it, with no game.
void check_replay(const PeakFrame& frame, BITMAP* before)
{
    // Restores the picture the tick started from, so the replay draws over what the game drew
    // over.
    blit(before, frame_buffer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    replay(frame.drawing);
    if (picture_hash() != frame.picture)
        throw std::runtime_error("the recorded drawing of " + where(frame) + " does not give the game's picture");
}

} // namespace

bool play_shown_tick()
{
    return play_step([] { return true; }).keep_running;
}

std::vector<PeakFrame> record_busiest_frames(std::vector<PeakGame>& games, int ticks, int keep)
{
    BITMAP* before = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
    std::vector<PeakFrame> kept;
    for (int g = 0; g < static_cast<int>(games.size()); g++) {
        // The busiest frames so far, the one with the fewest calls on top.
        std::vector<PeakFrame> busiest;
        games[g].start();
        bool running = true;
        for (int tick = 1; running && tick <= ticks; tick++) {
            games[g].before_tick();
            blit(frame_buffer, before, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
            PeakFrame frame{g, tick, {}, 0};
            TickResult result;
            {
                // The recorder's scope ends before the hash and the check, so only the tick's own
                // drawing is recorded.
                DrawRecorder recorder(frame.drawing);
                result = play_step([] { return true; });
            }
            running = result.keep_running;
            if (result.stage_transition)
                continue;
            if (static_cast<int>(busiest.size()) == keep && !fewer_calls(busiest.front(), frame))
                continue;
            frame.picture = picture_hash();
            check_replay(frame, before);
            busiest.push_back(std::move(frame));
            // Push, then pop of the front, keeps at most keep frames, dropping the one with the
            // fewest calls.
            std::push_heap(busiest.begin(), busiest.end(), fewer_calls);
            if (static_cast<int>(busiest.size()) > keep) {
                std::pop_heap(busiest.begin(), busiest.end(), fewer_calls);
                busiest.pop_back();
            }
        }
        // Restores play order, which play_to_kept_frames needs.
        std::sort(busiest.begin(), busiest.end(), by_tick);
        std::move(busiest.begin(), busiest.end(), std::back_inserter(kept));
    }
    destroy_bitmap(before);
    return kept;
}

void play_to_kept_frames(std::vector<PeakGame>& games, const std::vector<PeakFrame>& frames,
                         const std::function<void(const PeakFrame&)>& play)
{
    auto next = frames.begin();
    for (int g = 0; g < static_cast<int>(games.size()); g++) {
        // Games with no kept frame are not played at all.
        if (next == frames.end() || next->game != g)
            continue;
        games[g].start();
        for (int tick = 1; next != frames.end() && next->game == g; tick++) {
            games[g].before_tick();
            // Ticks before a kept frame are played normally; a game that ends first did not repeat
            // itself.
            if (tick != next->tick) {
                if (!play_shown_tick())
                    throw std::runtime_error(where(*next) + " was not reached again");
                continue;
            }
            // play replaces the tick after before_tick has pressed its keys and filled its load.
            play(*next);
            if (picture_hash() != next->picture)
                throw std::runtime_error(where(*next) + " did not repeat its picture");
            ++next;
        }
    }
}
