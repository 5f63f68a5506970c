#include "sound/ambience.h"

#include "core/random.h"
#include "sound/ambience_bar.h"
#include "sound/note_freq.h"
#include "sound/sample_output.h"
#include "sound/sound_settings.h"

SAMPLE* ambience_samples[AMBIENCE_SAMPLE_COUNT];

namespace {

constexpr int FIRST_STEP_WAIT = 10;
constexpr int FIRST_REPEATS = 3;
constexpr int CHANCE_DRAW = 10;
constexpr int FULL_VOLUME_OFFSET = 100;

bool channel_silent(int channel)
{
    const int pattern = improvising ? track_pattern[channel] : ambience_song[song_row][channel].pattern;
    return pattern == PATTERN_SILENT;
}

const AmbienceStep& current_step(int channel)
{
    return ambience_patterns[track_pattern[channel]][track_step[channel]];
}

void load_song_row()
{
    for (int c = 0; c < TRACK_COUNT; c++) {
        const SongChannel& entry = ambience_song[song_row][c];
        track_step[c] = 0;
        track_wait[c] = 0;
        track_pattern[c] = entry.pattern;
        track_transpose[c] = entry.transpose;
        track_volume[c] = entry.volume;
    }
}

// The song's bar is over: on to the next row, or over to improvising after
// the last one.
void next_song_row()
{
    song_row++;
    if (song_row == SONG_ROWS) {
        song_row = 0;
        improvising = 1;
        return;
    }
    load_song_row();
}

void play_step(int channel)
{
    const AmbienceStep& step = current_step(channel);
    if (step.sample < AMBIENCE_SAMPLE_COUNT) {
        const int draw = random_below(CHANCE_DRAW);
        if (track_chance[channel] < draw + 1) {
            const int sample = track_sample[channel] == NO_SAMPLE_OVERRIDE ? step.sample : track_sample[channel];
            const int volume = (track_volume[channel] + FULL_VOLUME_OFFSET) * music_volume / MAX_SOUND_VOLUME;
            sample_output.send({SampleAction::PLAY, ambience_samples[sample], volume, step.pan,
                                note_freq[step.note + track_transpose[channel]], false});
        }
    }
    track_wait[channel] = step.wait;
    track_step[channel]++;
}

} // namespace

void reset_ambience()
{
    song_row = 0;
    improvising = 0;
    key_shift = 0;
    repeats_left = random_below(FIRST_REPEATS) + 1;
    // Volume and transposition are left as they were: the opening rest
    // plays nothing, and the first song row sets them.
    for (int c = 0; c < TRACK_COUNT; c++) {
        track_step[c] = 0;
        track_wait[c] = FIRST_STEP_WAIT;
        track_pattern[c] = PATTERN_OPENING_REST;
        track_sample[c] = NO_SAMPLE_OVERRIDE;
        track_chance[c] = 0;
    }
}

void ambience_step()
{
    if (!music_runs())
        return;
    for (int c = 0; c < TRACK_COUNT; c++) {
        if (channel_silent(c))
            continue;
        track_wait[c]--;
        if (track_wait[c] > 0)
            continue;
        // Channel 0 keeps the time: its end marker ends the bar for all
        // four, and the channels not yet visited wait for the next tick.
        if (c == 0 && current_step(0).sample == STEP_END) {
            if (improvising)
                start_next_bar();
            else
                next_song_row();
            return;
        }
        play_step(c);
    }
}
