#include "sound/ambience_bar.h"

#include "core/random.h"
#include "sound/music_state.h"

#include <iterator>

// Every chance below is one draw of its own, made in the order the lines
// run, and whatever a successful chance then draws comes right after it:
// the order is part of the game's random sequence.

namespace {

constexpr int REPEAT_COINS = 5;

constexpr int KEY_SHIFT_CHOICES = 9;
// Draws past the end of the list keep the home key.
constexpr int key_shifts[] = {3, 7, 4, -3};

constexpr int LOUD_VOLUME = 100;
constexpr int SWUNG_VOLUME_LOWEST = 50;
constexpr int SWUNG_VOLUME_RANGE = 100;

constexpr int DRUM_TRANSPOSE = 20;
constexpr int DRUM_TRANSPOSE_LOWEST = 13;
constexpr int DRUM_TRANSPOSE_STEP = 7;
constexpr int DRUM_TRANSPOSE_CHOICES = 3;

constexpr int BASS_TRANSPOSE = 13;
constexpr int bass_transposes[] = {16, 17, 19, 20};
constexpr int SURE_NOTE_CHANCE_RANGE = 20;

constexpr int MELODY_CHOICES = 8;
// Draws past the end of the list pick the plain melody.
constexpr int melody_patterns[] = {PATTERN_MELODY, PATTERN_MELODY_LEAP, PATTERN_MELODY_CLIMB, PATTERN_MELODY_RIFF};
constexpr int MELODY_VOLUME = -40;
constexpr int MELODY_VOLUME_LOWEST = -60;
constexpr int QUIET_VOLUME_RANGE = 20;
constexpr int MELODY_TRANSPOSE = 13;
constexpr int SPARSE_CHANCE_LOWEST = 2;
constexpr int SPARSE_CHANCE_RANGE = 5;

constexpr int TOM_VOLUME_HIGHEST = -10;

bool one_in(int n)
{
    return random_below(n) == 0;
}

bool all_but_one_in(int n)
{
    return random_below(n) != 0;
}

void rewind_bar()
{
    for (int c = 0; c < TRACK_COUNT; c++) {
        track_step[c] = 0;
        track_wait[c] = 0;
    }
}

void silence_channels()
{
    for (int c = 0; c < TRACK_COUNT; c++) {
        track_pattern[c] = PATTERN_SILENT;
        track_step[c] = 0;
        track_wait[c] = 0;
        track_chance[c] = 0;
        track_sample[c] = NO_SAMPLE_OVERRIDE;
    }
}

int draw_repeats()
{
    int repeats = 1;
    for (int coin = 0; coin < REPEAT_COINS; coin++)
        repeats += random_below(2);
    return repeats;
}

void maybe_change_key()
{
    if (!one_in(5))
        return;
    const int choice = random_below(KEY_SHIFT_CHOICES);
    key_shift = choice < static_cast<int>(std::size(key_shifts)) ? key_shifts[choice] : 0;
}

// Full volume, or most of the time somewhere from half to one and a half.
int swung_volume()
{
    if (!all_but_one_in(8))
        return LOUD_VOLUME;
    return SWUNG_VOLUME_LOWEST + random_below(SWUNG_VOLUME_RANGE);
}

// A tom in place of the channel's sample, a little quieter.
void maybe_play_on_tom(int channel, int one_in_how_many)
{
    if (!one_in(one_in_how_many))
        return;
    track_sample[channel] = AMB_TOM;
    track_volume[channel] = TOM_VOLUME_HIGHEST - random_below(QUIET_VOLUME_RANGE);
}

void add_drums(int channel)
{
    track_pattern[channel] = PATTERN_DRUMS;
    track_volume[channel] = swung_volume();
    track_transpose[channel] = DRUM_TRANSPOSE;
    if (one_in(8))
        track_transpose[channel] = DRUM_TRANSPOSE_LOWEST + DRUM_TRANSPOSE_STEP * random_below(DRUM_TRANSPOSE_CHOICES);
}

void add_bass(int channel)
{
    track_pattern[channel] = PATTERN_BASS;
    track_volume[channel] = swung_volume();
    track_transpose[channel] = BASS_TRANSPOSE;
    if (all_but_one_in(4))
        track_transpose[channel] = bass_transposes[random_below(static_cast<int>(std::size(bass_transposes)))];
    if (all_but_one_in(4))
        track_transpose[channel] += key_shift;
    if (one_in(6))
        track_sample[channel] = AMB_START;
    maybe_play_on_tom(channel, 6);
    // Any chance of 0 or less lets every note through.
    if (one_in(6))
        track_chance[channel] = -random_below(SURE_NOTE_CHANCE_RANGE);
}

void add_melody(int channel)
{
    const int choice = random_below(MELODY_CHOICES);
    track_pattern[channel] = choice < static_cast<int>(std::size(melody_patterns)) ? melody_patterns[choice] : PATTERN_MELODY;
    track_volume[channel] = MELODY_VOLUME;
    if (all_but_one_in(8))
        track_volume[channel] = random_below(QUIET_VOLUME_RANGE) + MELODY_VOLUME_LOWEST;
    track_transpose[channel] = MELODY_TRANSPOSE;
    if (all_but_one_in(5))
        track_transpose[channel] += key_shift;
    maybe_play_on_tom(channel, 5);
    if (one_in(4))
        track_chance[channel] = SPARSE_CHANCE_LOWEST + random_below(SPARSE_CHANCE_RANGE);
}

} // namespace

void start_next_bar()
{
    repeats_left--;
    if (repeats_left > 0) {
        rewind_bar();
        return;
    }
    repeats_left = draw_repeats();
    silence_channels();
    int channel = 0;
    maybe_change_key();
    if (all_but_one_in(4))
        add_drums(channel++);
    if (all_but_one_in(4))
        add_bass(channel++);
    // Without drums or bass the melody always plays, so channel 0 always
    // has a pattern to keep the time.
    const bool no_melody = one_in(4);
    if (no_melody && channel != 0)
        return;
    add_melody(channel);
}
