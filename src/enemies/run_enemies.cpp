#include "enemies/run_enemies.h"

#include "enemies/enemies.h"

namespace {

// Enemies may stray 150 pixels beyond the left and top edges, where waves
// and bosses enter, but only 70 beyond the right and bottom ones.
constexpr int KEEP_LOW = -149999;
constexpr int KEEP_HIGH_X = 389999;
constexpr int KEEP_HIGH_Y = 549999;

bool strayed(const Enemy& e)
{
    return !e.persistent && (e.x < KEEP_LOW || e.y < KEEP_LOW || e.x > KEEP_HIGH_X || e.y > KEEP_HIGH_Y);
}

} // namespace

void run_enemies()
{
    for (int side = 0; side < SIDE_COUNT; side++)
        for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
            const Enemy& e = enemies[side][slot];
            if (e.type == ENEMY_NONE)
                continue;
            if (strayed(e)) {
                remove_enemy(side, slot);
                continue;
            }
            enemy_types[e.type].run(side, slot);
        }
}
