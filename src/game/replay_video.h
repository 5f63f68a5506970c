#pragma once

#include "replay/replay_file.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A kept game as a video: played headless as the window would play it and
// written as WebM, one picture a tick (40 a second) with the game's music
// and effects. Needs the headless set-up with sound
// (start_headless_with_sound); the sample requests go to the video while
// it is written, and back where they went after.

constexpr int MIN_VIDEO_SCALE = 1;
constexpr int MAX_VIDEO_SCALE = 3;

struct VideoProgress {
    uint64_t ticks_done = 0;
    uint64_t ticks = 0;
};

struct VideoOptions {
    // The 640x480 picture enlarged this many times.
    int scale = MIN_VIDEO_SCALE;
    // Told after every second of game time and after the last tick.
    std::function<void(const VideoProgress&)> progress;
};

// Why no video was written. A refused replay is refused as the window
// refuses it (unreadable, or its game leaves the recorded course); anything
// else is the video's own failure, a file that cannot be written say.
struct VideoFailure {
    bool replay_refused = false;
    std::string problem;
};

// Writes the video whole or not at all: it is made beside `video_path` and
// renamed over it when done, and removed on a failure.
std::optional<VideoFailure> export_replay_video(const Replay& replay, const std::string& video_path,
                                                const VideoOptions& options);
// The same from a replay's file, read with the window's checks, or from
// its bytes.
std::optional<VideoFailure> export_replay_video_file(const std::string& replay_path, const std::string& video_path,
                                                     const VideoOptions& options);
std::optional<VideoFailure> export_replay_video_bytes(std::string_view replay_bytes, const std::string& video_path,
                                                      const VideoOptions& options);
