#pragma once

// The chromatic scale the ambience plays its samples along: playback
// frequencies in thousandths of the recorded rate, a semitone apart, from
// 200 up.
constexpr int NOTE_COUNT = 56;

extern int note_freq[NOTE_COUNT];

void fill_note_freq();
