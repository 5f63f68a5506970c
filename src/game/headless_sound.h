#pragma once

#include "sound/sample_output.h"

// Sets up what a game needs without a window, in the game's start-up order:
// the trigonometry tables, the palettes, frame buffer, font and sprite sets
// (once per program, as the game makes them), the sound and the key
// bindings. The samples are loaded from the data folder with full volumes
// and normal stereo, and from then on every sample request goes to `send`
// instead of a sound device. Without `effects` the effect volume is 0, so
// only the music asks for anything.
void start_headless_with_sound(bool effects, void (*send)(const SampleRequest&));
