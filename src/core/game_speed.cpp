/*
 * Answers questions about the offered speeds from the GAME_SPEEDS table, and scales the tick rate
 * by a percentage of full speed.
 */
#include "core/game_speed.h"

#include <algorithm>
#include <iterator>

int game_speed = FULL_SPEED;

bool offered_game_speed(int percent)
{
    return std::find(std::begin(GAME_SPEEDS), std::end(GAME_SPEEDS), percent) != std::end(GAME_SPEEDS);
}

int ticks_per_second_at(int percent)
{
    // Multiplying before dividing keeps the result whole: at 70, 40 * 70 / 100 gives 28 ticks a
    // second.
    return TICKS_PER_SECOND * percent / FULL_SPEED;
}

std::string assist_label(int percent)
{
    if (percent == FULL_SPEED)
        return "";
    return "ASSIST " + std::to_string(percent) + "%";
}
