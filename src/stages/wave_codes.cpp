#include "stages/wave_codes.h"

#include "enemies/boss_spawners.h"

// Enemy type, count, ticks between spawns, formation, boss spawner.
const WaveKind wave_kinds[WAVE_CODE_COUNT] = {
    /*  0 */ {},
    /*  1 */ {},
    /*  2 */ {ENEMY_PINWHEEL, 1, 150, FORMATION_STRAIGHT_DOWN, nullptr},
    /*  3 */ {ENEMY_DART, 4, 20, FORMATION_STREAM, nullptr},
    /*  4 */ {},
    /*  5 */ {},
    /*  6 */ {ENEMY_SCATTER_GUNSHIP, 1, 150, FORMATION_STRAIGHT_DOWN, nullptr},
    /*  7 */ {ENEMY_TWIN_GUNSHIP, 1, 150, FORMATION_STRAIGHT_DOWN, nullptr},
    /*  8 */ {ENEMY_POD, 3, 30, FORMATION_ROW, nullptr},
    /*  9 */ {ENEMY_BIG_POD, 3, 30, FORMATION_ROW, nullptr},
    /* 10 */ {ENEMY_SWOOPER, 4, 20, FORMATION_SWOOP, nullptr},
    /* 11 */ {ENEMY_CROSSFIRE, 1, 150, FORMATION_STRAIGHT_DOWN, nullptr},
    /* 12 */ {ENEMY_HEAVY_GUNSHIP, 1, 150, FORMATION_STRAIGHT_DOWN, nullptr},
    /* 13 */ {ENEMY_DIVER, 6, 20, FORMATION_LINE, nullptr},
    /* 14 */ {ENEMY_BEAMER, 1, 20, FORMATION_RANDOM_POINTS, nullptr},
    /* 15 */ {BOSS_CORE, 0, 0, FORMATION_BOSS, spawn_core_boss},
    /* 16 */ {ENEMY_FLAPPER, 5, 30, FORMATION_STREAM, nullptr},
    /* 17 */ {ENEMY_TRIDENT, 1, 150, FORMATION_STRAIGHT_DOWN, nullptr},
    /* 18 */ {ENEMY_STARBURST, 1, 150, FORMATION_STRAIGHT_DOWN, nullptr},
    /* 19 */ {ENEMY_QUAD_GUN, 1, 150, FORMATION_STRAIGHT_DOWN, nullptr},
    /* 20 */ {ENEMY_SCATTERER, 1, 150, FORMATION_STRAIGHT_DOWN, nullptr},
    /* 21 */ {ENEMY_CURLER, 1, 150, FORMATION_STRAIGHT_DOWN, nullptr},
    /* 22 */ {ENEMY_TWIN_FLAPPER, 5, 15, FORMATION_STREAM, nullptr},
    /* 23 */ {ENEMY_FLAPPER_GUNNER, 1, 15, FORMATION_STREAM, nullptr},
    /* 24 */ {BOSS_ORBIT, 0, 0, FORMATION_ORBIT_BOSS, spawn_orbit_boss},
    /* 25 */ {ENEMY_ROTOR, 1, 150, FORMATION_STRAIGHT_DOWN, nullptr},
    /* 26 */ {BOSS_SWAP, 0, 0, FORMATION_BOSS, spawn_swap_boss},
    /* 27 */ {BOSS_CARRIER, 0, 0, FORMATION_CARRIER_BOSS, spawn_carrier_boss},
};
