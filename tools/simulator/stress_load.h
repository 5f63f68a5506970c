#pragma once

#include <random>

// Peak load: every slot of the tables that can fill up in play (clouds,
// enemies other than bosses, enemy bullets, the ship's shots, seekers and
// capsules) taken again before each tick, on both playfields, with a
// rotating mix of types at places inside the playfield. Its own generator
// picks places and types; the game's creators still draw from the game's
// sequence where they always do, so a stressed run is no golden game.
class StressLoad {
public:
    explicit StressLoad(unsigned seed) : random_(seed) {}

    // Fills every free slot of those tables.
    void fill();

private:
    int x_inside();
    int y_inside();
    int pick(int count);

    void fill_enemies(int side);
    void fill_enemy_bullets(int side);
    void fill_player_bullets(int side);
    void fill_seekers(int side);
    void fill_pickups(int side);
    void fill_clouds(int side);

    std::mt19937 random_;
};
