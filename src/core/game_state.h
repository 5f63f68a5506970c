#pragma once

#include <cstdint>

constexpr int DIFFICULTY_COUNT = 3;
constexpr int NO_NEW_HIGH_SCORE = -1;
// The menu's practice choice when no boss is chosen: an ordinary game.
constexpr int NO_PRACTICE = 0;
// The bosses a practice game may fight, numbered from 1 (game/practice.h).
constexpr int PRACTICE_BOSS_COUNT = 4;

// Stages count from 1; tables of them hold a row a stage, stage 1 first.
constexpr int FIRST_STAGE = 1;
constexpr int STAGE_COUNT = 2;
constexpr int LAST_STAGE = FIRST_STAGE + STAGE_COUNT - 1;
constexpr bool is_stage(int stage) { return stage >= FIRST_STAGE && stage <= LAST_STAGE; }
constexpr int stage_row(int stage) { return stage - FIRST_STAGE; }

// The game-wide record: score, stage, the three message countdowns and the
// tick counters that pace everything.
struct GameState {
    int score = 0;
    int stage = 1;
    int start_stage = 1;
    int difficulty = 1;
    // The boss a practice game fights alone (game/practice.h numbers them),
    // or NO_PRACTICE. Chosen on the menu and kept through the game it starts.
    int practice_boss = NO_PRACTICE;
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

// A final boss's fall starts the countdown that shows the stage won and
// then moves on to the next stage, or ends a won game.
void start_stage_complete();
