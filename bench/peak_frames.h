#pragma once

#include "draw_recording.h"
#include "peak_games.h"

#include <cstdint>
#include <functional>
#include <vector>

// A frame of one of the games, with its drawing and its picture.
struct PeakFrame {
    int game = 0;
    int tick = 0;
    FrameRecording drawing;
    std::uint64_t picture = 0;
};

// Plays each game for at most `ticks` ticks and keeps the `keep` frames of
// each with the most drawing calls, in the order they were played. Each
// kept frame is replayed once over the picture before it and must give the
// game's picture, or this throws.
std::vector<PeakFrame> record_busiest_frames(std::vector<PeakGame>& games, int ticks, int keep);

// Plays the games again up to their last kept frame; at each kept frame,
// after its tick's keys and load, `play` plays the tick instead.
void play_to_kept_frames(std::vector<PeakGame>& games, const std::vector<PeakFrame>& frames,
                         const std::function<void(const PeakFrame&)>& play);

// One tick with its frame shown; whether the game goes on.
bool play_shown_tick();
