#pragma once

#include <string>

// The speed assist: a newcomer may slow the clock the ticks come by, and
// nothing else. Each tick is the same tick at any speed, so a game's
// course and its replay are those of the same keys at full speed; only
// the wall-clock time between ticks grows.

constexpr int TICKS_PER_SECOND = 40;
constexpr int FULL_SPEED = 100;
// The speeds offered, in percent of the full rate, fastest first; each
// gives a whole number of ticks a second, which the timer takes exactly.
constexpr int GAME_SPEEDS[] = {100, 90, 80, 70, 60};

bool offered_game_speed(int percent);
int ticks_per_second_at(int percent);

// The speed the next game from the menu is played at: "GameSpeed" in the
// settings, FULL_SPEED when it names no offered speed.
extern int game_speed;

// An assisted game's label on the screen, as "ASSIST 70%"; "" at full speed.
std::string assist_label(int percent);
