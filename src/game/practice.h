#pragma once

#include "core/game_state.h"
#include "enemies/enemies.h"

#include <string_view>

// A practice game fights one boss alone, at once, in its own stage, with
// armed weapons and no stage script; its fall ends the game. It never sets a
// high score. `game.practice_boss` numbers the bosses from 1 in the order of
// this table; NO_PRACTICE is an ordinary game.
struct PracticeBoss {
    // As the menu shows it; the simulator takes it in any case.
    const char* name;
    int stage;
    EnemyTypeId type;
};

extern const PracticeBoss practice_bosses[PRACTICE_BOSS_COUNT];

// The menu's choices, the first being NO_PRACTICE.
constexpr int PRACTICE_CHOICES = PRACTICE_BOSS_COUNT + 1;

bool practising();
// The chosen boss's row; only while practising.
const PracticeBoss& practice_boss();
// The practice choice with this name ignoring case, or NO_PRACTICE when
// there is none.
int practice_boss_named(std::string_view name);
// After the new game's set-up: the ship armed and the boss brought in as
// its wave brings it in.
void set_up_practice();
// Once a tick: a fallen boss starts the countdown that ends the game, unless
// the game is already lost.
void check_practice_boss_fallen();
