#pragma once

// OPTIONS on the title menu: the settings beyond the keys, each in effect at
// once and written to the settings file when the screen is left.
enum OptionRow {
    OPTION_MUSIC,
    OPTION_EFFECTS,
    OPTION_WINDOW_SCALE,
    OPTION_FULL_SCREEN,
    OPTION_GAME_SPEED,
    OPTION_PLAYER_NAME,
    OPTION_SCORE_SERVER,
    OPTION_BACK,
    OPTION_COUNT
};

// Runs the screen until BACK, Esc or the close button.
void options_screen();
