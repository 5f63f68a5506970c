#pragma once

#include "synth.h"

#include <span>

// One recipe for every effect (by effect identifier) and every ambience
// sample (by ambience index).
std::span<const SoundRecipe> effect_recipes();
std::span<const SoundRecipe> ambience_recipes();
