#include "enemies/enemy_damage.h"

#include "core/game_state.h"
#include "core/random.h"
#include "enemies/boss_behaviours.h"
#include "enemies/boss_state.h"
#include "enemies/capsule_drop.h"
#include "enemies/enemies.h"
#include "enemies/enemy_explosions.h"
#include "player/player.h"
#include "player/weapon_kinds.h"
#include "projectiles/player_bullets.h"

namespace {

constexpr int BLAST_DAMAGE = 400;
constexpr int POINTS_PER_EXTRA_SHIP = 1500;
constexpr int MOST_SPARE_SHIPS = 8;

constexpr int ANGLED_SHOT_DAMAGE = 40;
constexpr int PLAIN_SHOT_DAMAGE = 100;

int bullet_damage(const PlayerBullet& b)
{
    if (is_angled_shot(b.type))
        return ANGLED_SHOT_DAMAGE;
    switch (b.type) {
    case PB_CHARGE:
        return (b.param - 50) / 2;
    case PB_HEAVY:
        return b.param * 400 + 1800;
    case PB_RING:
        return b.param * 25 + 200;
    case PB_STREAM:
        return 400;
    case PB_BLAST:
        return 60;
    // The angled shots are dealt with above.
    case PB_ANGLED:
    case PB_ANGLED_LAST:
    case PB_NONE:
    case PB_THIN:
    case PB_AIMED:
    case PB_BOMB:
        break;
    }
    return PLAIN_SHOT_DAMAGE;
}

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

bool carries_capsule(EnemyTypeId type)
{
    return type == ENEMY_CROSSFIRE || type == ENEMY_ROTOR;
}

} // namespace

int hit_enemy_with_bullet(int side, int bullet, int slot)
{
    const int amount = bullet_damage(player_bullets[side][bullet]);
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
    Enemy& e = enemies[side][slot];
    switch (e.type) {
    case BOSS_CORE:
        // Either body drains the shared pool; once the death sequence runs
        // nothing more can hurt it.
        if (boss.core_blast_timer > 0)
            break;
        take_boss_hit(amount, core_death_start);
        break;
    case BOSS_ORBIT:
        take_boss_hit(amount, orbit_death);
        break;
    case BOSS_SWAP:
        take_boss_hit(amount, swap_death);
        break;
    case BOSS_CARRIER:
        take_boss_hit(amount, carrier_death);
        break;
    case ENEMY_NONE:
        // A freed slot takes no hits.
        break;
    case ENEMY_PINWHEEL:
    case ENEMY_BEAMER:
    case ENEMY_DART:
    case ENEMY_SCATTER_GUNSHIP:
    case ENEMY_TWIN_GUNSHIP:
    case ENEMY_POD:
    case ENEMY_BIG_POD:
    case ENEMY_SWOOPER:
    case ENEMY_DIVER:
    case ENEMY_CROSSFIRE:
    case ENEMY_HEAVY_GUNSHIP:
    case ENEMY_FLAPPER:
    case ENEMY_TRIDENT:
    case ENEMY_STARBURST:
    case ENEMY_QUAD_GUN:
    case ENEMY_SCATTERER:
    case ENEMY_CURLER:
    case ENEMY_TWIN_FLAPPER:
    case ENEMY_FLAPPER_GUNNER:
    case ENEMY_ROTOR:
    case ENEMY_MINE:
    case ENEMY_ESCORT:
        e.hp -= amount;
        if (e.hp <= 0)
            destroy_enemy(side, slot);
        break;
    }
}

void destroy_enemy(int side, int slot)
{
    const Enemy& e = enemies[side][slot];
    explode_enemy(side, e);
    if (carries_capsule(e.type)) {
        const int kind = random_below(WEAPON_KINDS);
        drop_capsule(side, kind, e.x, e.y);
    }
    add_score(enemy_types[e.type].score);
    remove_enemy(side, slot);
}

void add_score(int points)
{
    const int ships_before = game.score / POINTS_PER_EXTRA_SHIP;
    game.score += points;
    if (game.score / POINTS_PER_EXTRA_SHIP != ships_before && player.lives < MOST_SPARE_SHIPS)
        player.lives++;
}
