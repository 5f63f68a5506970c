#include "enemies/enemy_damage.h"

#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "core/weapon_kind.h"
#include "enemies/boss_behaviours.h"
#include "enemies/boss_state.h"
#include "enemies/capsule_drop.h"
#include "enemies/enemies.h"
#include "projectiles/player_bullet_rows.h"
#include "projectiles/player_bullets.h"

namespace {

constexpr int BLAST_DAMAGE = 400;
constexpr int POINTS_PER_EXTRA_SHIP = 1500;
constexpr int MOST_SPARE_SHIPS = 8;

// The bosses share one pool of hit points in the boss record. A hit that
// leaves exactly nothing is survived; the next one kills.
void take_boss_hit(int amount, void (*death)())
{
    if (boss.hp - amount < 0) {
        boss.hp = 0;
        death();
    } else {
        boss.hp -= amount;
    }
}

} // namespace

int hit_enemy_with_bullet(int side, int bullet, int slot)
{
    const PlayerBullet& b = player_bullets[side][bullet];
    const int amount = player_bullet_rows[b.type].damage(b);
    damage_enemy(side, slot, amount);
    return amount;
}

int hit_enemy_with_blast(int side, int slot)
{
    damage_enemy(side, slot, BLAST_DAMAGE);
    return BLAST_DAMAGE;
}

void damage_enemy(int side, int slot, int amount)
{
    // A freed slot takes no hits.
    if (const auto take_damage = enemy_types[enemies[side][slot].type].take_damage)
        take_damage(side, slot, amount);
}

void lose_hit_points(int side, int slot, int amount)
{
    Enemy& e = enemies[side][slot];
    e.hp -= amount;
    if (e.hp <= 0)
        destroy_enemy(side, slot);
}

void hurt_core_boss(int, int, int amount)
{
    // Either body drains the shared pool; once the death sequence runs
    // nothing more can hurt it.
    if (boss.core_blast_timer > 0)
        return;
    take_boss_hit(amount, core_death_start);
}

void hurt_orbit_boss(int, int, int amount)
{
    take_boss_hit(amount, orbit_death);
}

void hurt_swap_boss(int, int, int amount)
{
    take_boss_hit(amount, swap_death);
}

void hurt_carrier_boss(int, int, int amount)
{
    take_boss_hit(amount, carrier_death);
}

void destroy_enemy(int side, int slot)
{
    const Enemy& e = enemies[side][slot];
    const EnemyType& kind = enemy_types[e.type];
    kind.explode(side, e);
    if (kind.carries_capsule) {
        const int weapon = random_below(WEAPON_KINDS);
        drop_capsule(side, weapon, e.x, e.y);
    }
    add_score(kind.score);
    remove_enemy(side, slot);
}

void add_score(int points)
{
    const int ships_before = game.score / POINTS_PER_EXTRA_SHIP;
    game.score += points;
    if (game.score / POINTS_PER_EXTRA_SHIP != ships_before && player.lives < MOST_SPARE_SHIPS)
        player.lives++;
}
