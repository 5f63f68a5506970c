#pragma once

#include "enemies/enemies.h"

#include <cstdint>

// The swap boss's mines drift, spin, grow to full size and fire their own
// pattern, the one their colour shows, until they drift out of sight.

enum MinePattern : int32_t {
    // One arrow at the ship.
    MINE_ARROW = 0,
    // Two darts either side of the ship.
    MINE_DART_PAIR = 1,
    // Three arrows a third of a turn apart, any way round.
    MINE_ARROW_TRIAD = 2,
};
constexpr int MINE_PATTERNS = 3;

// Its size in hundredths of the full one.
auto& mine_size(EnemyRecord auto& e)
{
    return e.aux1;
}

// A MinePattern.
auto& mine_pattern(EnemyRecord auto& e)
{
    return e.aux2;
}

void start_mine(Enemy& e);
// A mine placed by hand waits at rest, firing single arrows.
void enter_mine(Enemy& e, const EnemyEntry& entry);
void run_mine(int side, int slot);
// In the colours of its pattern.
void explode_mine(int side, const Enemy& e);
