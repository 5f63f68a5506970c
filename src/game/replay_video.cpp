/*
 * Turns a replay into a WebM file. export_replay_video creates a temporary file beside the target,
 * opens a WebmWriter on it and lets film play the replay tick by tick, adding one picture and that
 * tick's share of mixed sound per tick. On success the temporary file is renamed over the target,
 * and on any failure it is removed. While film runs, a SoundCapture routes sample requests into a
 * vector through the namespace pointer captured. The file and bytes variants decode first and
 * report a decoding problem as a refused replay.
 */
#include "game/replay_video.h"

#include "core/file_replacement.h"
#include "core/game_state.h"
#include "core/world.h"
#include "display/palette.h"
#include "display/playfield.h"
#include "display/bgr_picture.h"
#include "game/game_version.h"
#include "game/replay_playback.h"
#include "sound/sample_mixer.h"
#include "sound/sound_init.h"
#include "video/webm_writer.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// Opus's own rate: 1,200 frames a tick.
constexpr int VIDEO_SOUND_RATE = 48000;
constexpr int STEREO = 2;
constexpr uint8_t BLACK = 0;

// Null outside filming, so capture then drops requests.
std::vector<SampleRequest>* captured;

void capture(const SampleRequest& request)
{
    if (captured)
        captured->push_back(request);
}

// The requests of the game being filmed come here, with its music and
// effects both able to run, so the replay runs each part as it was
// recorded (see restore_replay_start) without turning to a silent output;
// the sound is as it was after.
class SoundCapture {
public:
    // Saves the output, the enabled flag and both volumes before redirecting, and the destructor
    // restores them on every return from film.
    explicit SoundCapture(std::vector<SampleRequest>& requests)
        : saved_(sample_output), saved_enabled_(sound_enabled), saved_music_(music_volume),
          saved_effects_(effect_volume)
    {
        captured = &requests;
        sample_output.send = capture;
        sound_enabled = 1;
        music_volume = MAX_SOUND_VOLUME;
        effect_volume = MAX_SOUND_VOLUME;
    }
    ~SoundCapture()
    {
        // Cleared first, so nothing is pushed into the vector once it may be gone.
        captured = nullptr;
        sample_output = saved_;
        sound_enabled = saved_enabled_;
        music_volume = saved_music_;
        effect_volume = saved_effects_;
    }
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

private:
    SampleOutput saved_;
    uint8_t saved_enabled_;
    int saved_music_;
    int saved_effects_;
};

// Marks the failure as the video's own, never a refused replay.
std::optional<VideoFailure> video_failure(const std::string& problem)
{
    return VideoFailure{false, problem};
}

// Plays the replay into the writer: on a shown frame the frame buffer as
// the window showed it; a hidden frame left the window's last picture, and
// a move to the next stage cleared it to black until the next frame.
std::optional<VideoFailure> film(const Replay& replay, WebmWriter& writer, const VideoOptions& options)
{
    std::vector<SampleRequest> requests;
    const SoundCapture sound_capture(requests);
    SampleMixer mixer(VIDEO_SOUND_RATE);
    // Both sides are multiplied by scale, so a scale of 2 gives four times the unscaled pixel
    // count.
    const int pixels = SCREEN_WIDTH * options.scale * SCREEN_HEIGHT * options.scale;
    // Kept across ticks and black at first, so a hidden frame repeats the last picture written.
    std::vector<uint8_t> picture(static_cast<size_t>(pixels * BGR_BYTES_PER_PIXEL), BLACK);
    std::vector<float> sound;
    ReplayPlayback playback(replay);
    while (!playback.finished()) {
        const TickResult tick = playback.step();
        if (tick.stage_transition)
            std::fill(picture.begin(), picture.end(), BLACK);
        else if (playback.last_frame_shown())
            picture_to_bgr(frame_buffer, stage_palettes[stage_row(game.stage)], options.scale, picture);
        // A picture goes out on every tick, shown or not, keeping the video at one picture per
        // tick.
        if (std::optional<std::string> problem = writer.add_picture(picture.data()))
            return video_failure(*problem);

        const int played = static_cast<int>(playback.ticks_played());
        // Each tick gets the gap between its start frame and the one before, so fractional frames
        // do not pile up over the video.
        const long frames = tick_start_frame(played, VIDEO_SOUND_RATE) - tick_start_frame(played - 1, VIDEO_SOUND_RATE);
        // The requests captured during this step reach the mixer before its sound is mixed, then
        // are cleared for the next tick.
        for (const SampleRequest& request : requests)
            mixer.apply(request);
        requests.clear();
        // Interleaved stereo: two zeroed floats per frame.
        sound.assign(static_cast<size_t>(STEREO * frames), 0.0f);
        mixer.mix(sound.data(), frames);
        if (std::optional<std::string> problem = writer.add_sound(sound.data(), frames))
            return video_failure(*problem);

        // Progress is reported once per RENDER_TICKS_PER_SECOND ticks and once after the last
        // tick.
        if (options.progress && (played % RENDER_TICKS_PER_SECOND == 0 || playback.finished()))
            options.progress({playback.ticks_played(), replay.ticks()});
    }
    // A divergence is reported as a refused replay, and finish is not called, so the caller
    // removes the partial file.
    if (playback.divergence())
        return VideoFailure{true, *playback.divergence()};
    if (std::optional<std::string> problem = writer.finish())
        return video_failure(*problem);
    return std::nullopt;
}

} // namespace

std::optional<VideoFailure> export_replay_video(const Replay& replay, const std::string& video_path,
                                                const VideoOptions& options)
{
    std::string temporary;
    if (std::optional<std::string> problem = create_file_beside(video_path, temporary))
        return video_failure(*problem);
    std::optional<VideoFailure> failure;
    {
        WebmWriter writer;
        const VideoFormat format{SCREEN_WIDTH * options.scale, SCREEN_HEIGHT * options.scale,
                                 RENDER_TICKS_PER_SECOND, VIDEO_SOUND_RATE};
        if (std::optional<std::string> problem = writer.open(temporary, format))
            failure = video_failure(*problem);
        else
            failure = film(replay, writer, options);
    }
    std::error_code error;
    if (!failure) {
        std::filesystem::rename(temporary, video_path, error);
        if (!error)
            return std::nullopt;
        failure = video_failure("cannot put it in place: " + error.message());
    }
    // Reached on any failure, a failed rename included; the removal's own error is ignored.
    std::filesystem::remove(temporary, error);
    return failure;
}

std::optional<VideoFailure> export_replay_video_file(const std::string& replay_path, const std::string& video_path,
                                                     const VideoOptions& options)
{
    const ReplayReading reading = read_replay_file(replay_path, game_version);
    // A replay that cannot be read or decoded counts as refused.
    if (!reading.replay)
        return VideoFailure{true, reading.problem};
    return export_replay_video(*reading.replay, video_path, options);
}

std::optional<VideoFailure> export_replay_video_bytes(std::string_view replay_bytes, const std::string& video_path,
                                                      const VideoOptions& options)
{
    const ReplayReading reading = decode_replay(replay_bytes, game_version);
    if (!reading.replay)
        return VideoFailure{true, reading.problem};
    return export_replay_video(*reading.replay, video_path, options);
}
