#pragma once

// OPTIONS on the title menu: the settings beyond the keys, each in effect at
// once and written to the settings file when the screen is left.

// Runs the screen until BACK, Esc or the close button.
void options_screen();
