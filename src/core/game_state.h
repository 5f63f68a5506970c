#pragma once

#include <cstdint>

constexpr int DIFFICULTY_COUNT = 3;
constexpr int NO_NEW_HIGH_SCORE = -1;

// The game-wide record: score, stage, the three message countdowns and the
// tick counters that pace everything.
struct GameState {
    int score = 0;
    int stage = 1;
    int start_stage = 1;
    int difficulty = 1;
    int stage_complete_timer = 0;
    int game_over_timer = 0;
    int stage_intro_timer = 0;
    uint8_t tick_count = 0;
    int high_scores[DIFFICULTY_COUNT] = {100, 100, 100};
    int new_high_score = NO_NEW_HIGH_SCORE;
};

extern GameState game;

// How the game names each difficulty on screen.
extern const char* const difficulty_names[DIFFICULTY_COUNT];
