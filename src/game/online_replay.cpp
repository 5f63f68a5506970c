/*
 * Plays a downloaded replay only when it decodes for this game version; otherwise it tells whether
 * the bytes name another version or are damaged. Around the playing, Surroundings records at
 * construction the replay start, the record mark, the sound switch, both volumes and the sample
 * output. Its restore puts them all back, so it is built just before watch_replay and restored
 * just after it, whatever that returns.
 */
#include "game/online_replay.h"

#include "core/game_state.h"
#include "game/game_version.h"
#include "game/replay_start.h"
#include "game/replay_viewing.h"
#include "replay/replay_file.h"
#include "sound/sample_output.h"
#include "sound/sound_init.h"

namespace {

// What starting a replay changes beyond what a new game's set-up takes
// from its start: the sound it runs, and the record mark the set-up clears.
struct Surroundings {
    ReplayStart start = replay_start_now();
    int new_high_score = game.new_high_score;
    uint8_t sound = sound_enabled;
    int music = music_volume;
    int effects = effect_volume;
    SampleOutput output = sample_output;

    void restore() const
    {
        sound_enabled = sound;
        music_volume = music;
        effect_volume = effects;
        sample_output = output;
        restore_replay_start(start);
        game.new_high_score = new_high_score;
    }
};

} // namespace

std::optional<OnlineReplayProblem> watch_downloaded_replay(const std::string& bytes, const std::string& banner)
{
    const ReplayReading reading = decode_replay(bytes, game_version);
    if (!reading.replay) {
        const std::optional<ReplayMaker> maker = replay_maker(bytes);
        // A maker that cannot be read, or one naming this same version, counts as damage, since
        // the version cannot explain the refusal.
        const bool other_version = maker && maker->game_version != game_version;
        return OnlineReplayProblem{other_version ? OnlineReplayRefusal::OTHER_VERSION : OnlineReplayRefusal::DAMAGED,
                                   reading.problem};
    }
    const Surroundings before;
    const std::optional<std::string> divergence = watch_replay(*reading.replay, banner.c_str());
    before.restore();
    if (divergence)
        return OnlineReplayProblem{OnlineReplayRefusal::LEFT_ITS_COURSE, *divergence};
    return std::nullopt;
}
