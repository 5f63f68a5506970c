#pragma once

#include <array>

// The ambience samples; each names its wave file in ambience_names.
enum AmbienceSampleId { AMB_START, AMB_BOOM, AMB_SNARE, AMB_TOM, AMB_DRUM };

constexpr int AMBIENCE_SAMPLE_COUNT = 5;
// The wave file of each is ".//wavs//ambi//" + name + ".wav".
extern const char* const ambience_names[AMBIENCE_SAMPLE_COUNT];

// A pattern step plays an ambience sample (0..4) or rests, after which the
// channel waits `wait` ticks; `end` closes every pattern.
constexpr int STEP_REST = 6;
constexpr int STEP_END = 7;

struct AmbienceStep {
    int sample;
    int note; // into note_freq, before the channel's transposition
    int wait;
    int pan;  // as given, whatever the stereo setting
};

constexpr int PATTERN_STEPS = 51;
using AmbiencePattern = std::array<AmbienceStep, PATTERN_STEPS>;

// The patterns the song and the improvisation pick from.
constexpr int PATTERN_MELODY = 0;
constexpr int PATTERN_MELODY_LEAP = 1;
constexpr int PATTERN_BASS = 2;
constexpr int PATTERN_DRUMS = 4;
constexpr int PATTERN_MELODY_CLIMB = 6;
constexpr int PATTERN_MELODY_RIFF = 7;
constexpr int PATTERN_OPENING_REST = 8;
// A channel with this pattern is silent; it is never looked up.
constexpr int PATTERN_SILENT = 9;
constexpr int PATTERN_COUNT = 9;

extern const AmbiencePattern ambience_patterns[PATTERN_COUNT];

constexpr int TRACK_COUNT = 4;

struct SongChannel {
    int pattern;
    int transpose;
    int volume; // offset: the channel plays at (offset + 100) percent
};

using SongRow = std::array<SongChannel, TRACK_COUNT>;

// The scripted opening of every stage, one bar a row; the improvisation
// takes over after the last row.
constexpr int SONG_ROWS = 6;
extern const SongRow ambience_song[SONG_ROWS];
