#include "sound/note_freq.h"

int note_freq[NOTE_COUNT];

namespace {

constexpr float LOWEST_NOTE = 200.0f;
// Twelve of these make an octave. The scale is built in single precision,
// step by step, and every entry is truncated: the values are part of the
// game's sound.
constexpr float SEMITONE = 1.0594631f;

} // namespace

void fill_note_freq()
{
    float frequency = LOWEST_NOTE;
    for (int& entry : note_freq) {
        entry = static_cast<int>(frequency);
        frequency *= SEMITONE;
    }
}
