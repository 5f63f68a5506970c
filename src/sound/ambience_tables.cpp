/*
 * Builds the ambience sequencer's constant data at compile time: sample names, the step patterns
 * the channels play, and the scripted song rows. pattern() expands each short note list, repeating
 * it and padding the rest with end markers. The bass is a centred copy of the melody on another
 * sample. The static_asserts check that the patterns that play together fit one bar, so channel 0
 * can end the bar in time for all of them.
 */
#include "sound/ambience_tables.h"

#include <span>

// These must stay in the order of AmbienceSampleId, which indexes them.
const char* const ambience_names[AMBIENCE_SAMPLE_COUNT] = {"start", "boom", "snare", "tom", "drum"};

namespace {

// These are pans on the 0..255 scale with 127 as the centre. Melody notes sit 40 to either side
// and drum hits 50 to either side.
constexpr int LEFT = 87;
constexpr int CENTRE = 127;
constexpr int RIGHT = 167;
constexpr int DRUM_LEFT = 77;
constexpr int DRUM_RIGHT = 177;

// One step before its sample is filled in.
struct Note {
    int note;
    int wait;
    int pan;
};

// `notes` played `times` over by one sample, then the end marker; the unused
// tail is end markers too.
constexpr AmbiencePattern pattern(int sample, std::span<const Note> notes, int times = 1)
{
    AmbiencePattern steps{};
    // The fill makes every step past the written notes an end marker. The count of notes times
    // `times` must stay below PATTERN_STEPS, or no end marker remains.
    steps.fill({STEP_END, 0, 0, 0});
    int i = 0;
    // The riff's 6 notes played 4 times fill 24 of the 51 steps, and the drum beat's 5 notes
    // played 4 times fill 20.
    for (int repeat = 0; repeat < times; repeat++)
        for (const Note& n : notes)
            steps[i++] = {sample, n.note, n.wait, n.pan};
    return steps;
}

// The same notes and waits with another sample, all in the centre.
constexpr AmbiencePattern centred_copy(const AmbiencePattern& source, int sample)
{
    AmbiencePattern steps = source;
    for (AmbienceStep& step : steps) {
        // End markers are kept as they are, so the copy stops at the same step as its source.
        if (step.sample != STEP_END) {
            step.sample = sample;
            step.pan = CENTRE;
        }
    }
    return steps;
}

constexpr Note melody[] = {
    {12, 16, CENTRE}, {12, 8, CENTRE}, {12, 8, LEFT},   {19, 6, RIGHT}, {24, 8, LEFT},   {12, 16, CENTRE},
    {12, 16, CENTRE}, {12, 8, CENTRE}, {12, 8, RIGHT},  {19, 6, LEFT},  {24, 8, RIGHT},  {12, 16, CENTRE},
    {15, 16, CENTRE}, {15, 8, CENTRE}, {15, 8, LEFT},   {22, 6, RIGHT}, {27, 8, LEFT},   {15, 16, CENTRE},
    {14, 16, CENTRE}, {14, 8, CENTRE}, {14, 8, RIGHT},  {21, 6, LEFT},  {26, 8, RIGHT},  {14, 15, CENTRE},
};

constexpr Note melody_leap[] = {
    {12, 16, CENTRE}, {12, 8, CENTRE}, {12, 8, CENTRE}, {19, 6, CENTRE}, {24, 8, CENTRE}, {31, 16, CENTRE},
    {24, 16, CENTRE}, {27, 8, CENTRE}, {24, 8, CENTRE}, {27, 6, CENTRE}, {31, 8, CENTRE}, {24, 16, CENTRE},
    {27, 16, CENTRE}, {27, 8, CENTRE}, {24, 8, CENTRE}, {31, 6, CENTRE}, {27, 8, CENTRE}, {24, 15, CENTRE},
    {27, 16, CENTRE}, {27, 16, CENTRE}, {26, 16, CENTRE}, {25, 14, CENTRE},
};

constexpr Note drum_beat[] = {
    {12, 15, DRUM_LEFT}, {24, 8, CENTRE}, {24, 8, CENTRE}, {12, 15, DRUM_RIGHT}, {24, 16, CENTRE},
};

constexpr Note melody_climb[] = {
    {12, 16, CENTRE}, {12, 8, CENTRE}, {12, 8, LEFT},   {19, 6, RIGHT}, {24, 8, LEFT},   {12, 16, CENTRE},
    {24, 16, CENTRE}, {24, 8, CENTRE}, {19, 8, RIGHT},  {31, 6, LEFT},  {19, 8, RIGHT},  {12, 16, CENTRE},
    {27, 16, CENTRE}, {27, 8, CENTRE}, {34, 8, LEFT},   {27, 6, RIGHT}, {34, 8, LEFT},   {15, 16, CENTRE},
    {26, 16, CENTRE}, {26, 8, CENTRE}, {21, 8, RIGHT},  {26, 6, LEFT},  {21, 8, RIGHT},  {14, 15, CENTRE},
};

constexpr Note melody_riff[] = {
    {12, 16, CENTRE}, {19, 8, CENTRE}, {21, 8, LEFT}, {15, 6, RIGHT}, {17, 8, LEFT}, {14, 16, CENTRE},
};

// One rest step of 36 ticks. Its sample is STEP_REST, which lies outside the sample range, so
// play_step only waits. The note and pan are never read.
constexpr Note opening_rest[] = {{0, 36, 0}};

constexpr AmbiencePattern melody_pattern = pattern(AMB_START, melody);

// Patterns 3 and 5 are never chosen and stay empty.
constexpr AmbiencePattern empty_pattern = pattern(STEP_END, {});
constexpr AmbiencePattern melody_leap_pattern = pattern(AMB_START, melody_leap);
constexpr AmbiencePattern drum_pattern = pattern(AMB_DRUM, drum_beat, 4);
constexpr AmbiencePattern melody_climb_pattern = pattern(AMB_START, melody_climb);
constexpr AmbiencePattern melody_riff_pattern = pattern(AMB_START, melody_riff, 4);

// A silent channel is skipped by the sequencer, so its transpose and volume are never used.
constexpr SongChannel SILENT{PATTERN_SILENT, 0, 0};

// Sums the waits up to the end marker, which is the number of ticks the channel plays before it
// reaches the marker.
constexpr int length_in_ticks(const AmbiencePattern& steps)
{
    int ticks = 0;
    for (const AmbienceStep& step : steps)
        if (step.sample != STEP_END)
            ticks += step.wait;
    return ticks;
}

} // namespace

// The position of each entry must match its PATTERN_ constant: 0 melody, 1 leap, 2 bass, 4 drums,
// 6 climb, 7 riff, 8 opening rest. PATTERN_SILENT (9) has no entry.
const AmbiencePattern ambience_patterns[PATTERN_COUNT] = {
    melody_pattern,
    melody_leap_pattern,
    centred_copy(melody_pattern, AMB_BOOM),
    empty_pattern,
    drum_pattern,
    empty_pattern,
    melody_climb_pattern,
    melody_riff_pattern,
    pattern(STEP_REST, opening_rest),
};

// Channel 0 ends every bar, so the patterns that play together must not
// outlast it by more than the one tick it takes to start the next bar.
constexpr int BAR_TICKS = 247;
// Each line of the melody waits 16+8+8+6+8+16 = 62 ticks, except the last, which waits 61. That
// gives 62+62+62+61 = 247.
static_assert(length_in_ticks(melody_pattern) == BAR_TICKS);
static_assert(length_in_ticks(melody_leap_pattern) == BAR_TICKS);
static_assert(length_in_ticks(melody_climb_pattern) == BAR_TICKS);
// The drum beat waits 15+8+8+15+16 = 62 ticks, and four plays make 248.
static_assert(length_in_ticks(drum_pattern) == BAR_TICKS + 1);
static_assert(length_in_ticks(melody_riff_pattern) == BAR_TICKS + 1);

// Each entry gives the pattern, the transposition and the volume offset. For example, a bass at
// 150 plays at 250 percent. While the song runs, silence is read from this table, not from
// track_pattern. Row 0 is never loaded by load_song_row; reset_ambience sets up its rest directly.
const SongRow ambience_song[SONG_ROWS] = {
    {{{PATTERN_OPENING_REST, 0, 0}, SILENT, SILENT, SILENT}},
    {{{PATTERN_BASS, 20, 150}, {PATTERN_DRUMS, 20, 100}, SILENT, SILENT}},
    {{{PATTERN_BASS, 20, 150}, {PATTERN_DRUMS, 20, 100}, SILENT, SILENT}},
    {{{PATTERN_MELODY, 0, -40}, SILENT, SILENT, SILENT}},
    {{{PATTERN_MELODY, 0, -40}, {PATTERN_BASS, 13, 100}, {PATTERN_DRUMS, 20, 100}, SILENT}},
    {{{PATTERN_MELODY_LEAP, 0, -40}, {PATTERN_BASS, 20, 100}, {PATTERN_DRUMS, 20, 100}, SILENT}},
};
