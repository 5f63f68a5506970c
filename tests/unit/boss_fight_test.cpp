// Each boss fought to the end in a running game: an invulnerable ship
// firing without pause destroys it within the time its hit points allow,
// and its death starts what it should: the script again, the next stage,
// or the end of a won game.
//
// The ship's shots are dealt the way its weapons deal them at power 0:
// two twin-cannon shots every 8 ticks into its own playfield and a heavy
// shot every 24 ticks into the other, each striking a boss body whose hit
// box reaches into that playfield.
#include "display_fixture.h"
#include "held_keys_fixture.h"
#include "sprite_test_support.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/slot_tables.h"
#include "enemies/boss_spawners.h"
#include "enemies/boss_state.h"
#include "enemies/enemies.h"
#include "enemies/enemy_damage.h"
#include "game/new_game.h"
#include "game/play_step.h"
#include "projectiles/player_bullets.h"
#include "replay/scenario.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int TWIN_SHOT_TICKS = 8;
constexpr int TWIN_SHOTS = 2;
constexpr int TWIN_SHOT_DAMAGE = 100;
constexpr int HEAVY_SHOT_TICKS = 24;
constexpr int HEAVY_SHOT_DAMAGE = 1800;
// A boss flying in from y -80 at 2 pixels a tick is in reach after 40
// ticks at the latest.
constexpr int ENTRY_TICKS = 40;
constexpr int STAGE_COMPLETE_TICKS = 250;
constexpr int CORE_DEATH_TICKS = 70;

bool is_boss(EnemyTypeId type)
{
    return type == BOSS_CORE || type == BOSS_ORBIT || type == BOSS_SWAP || type == BOSS_CARRIER;
}

// A boss body whose hit box reaches into the playfield of `side`, or -1.
int boss_in_view(int side)
{
    for (int slot = 0; slot < ENEMY_SLOTS; slot++) {
        const Enemy& e = enemies[side][slot];
        if (!is_boss(e.type))
            continue;
        const int reach = enemy_types[e.type].size;
        if (e.x >= -reach && e.x <= PLAYFIELD_WIDTH * UNITS_PER_PIXEL + reach && e.y >= -reach
            && e.y <= PLAYFIELD_HEIGHT * UNITS_PER_PIXEL + reach)
            return slot;
    }
    return -1;
}

// One shot of the ship's striking a boss in view on `side`, through the
// same damage a shot in flight deals.
void strike(int side, PlayerBulletType type)
{
    const int slot = boss_in_view(side);
    if (slot == -1)
        return;
    PlayerBullet& shot = player_bullets[side][0];
    shot = PlayerBullet{};
    shot.type = type;
    hit_enemy_with_bullet(side, 0, slot);
    shot.type = PB_NONE;
}

void fire_on_tick(int tick)
{
    if (tick % TWIN_SHOT_TICKS == 0)
        for (int shot = 0; shot < TWIN_SHOTS; shot++)
            strike(player.side, PB_THIN);
    if (tick % HEAVY_SHOT_TICKS == 0)
        strike(1 - player.side, PB_HEAVY);
}

// Ticks of firing until a boss of `hp` is below nothing when only the
// weaker weapon reaches it: the twin cannon, which needs one volley more
// than hp / damage because a boss survives a hit that leaves exactly
// nothing.
int twin_cannon_ticks(int hp)
{
    return TWIN_SHOT_TICKS * (hp / (TWIN_SHOTS * TWIN_SHOT_DAMAGE) + 1);
}

// Nothing held: the ship stays where the fight puts it.
class BossFight : public HeldKeys {
protected:
    void SetUp() override
    {
        HeldKeys::SetUp();
        init_trig_tables();
        prepare_sprite_sets_once();
        fresh_display();
        set_config_file("/dev/null");
        boss = BossState{};
        srand(5);
    }

    void TearDown() override
    {
        boss = BossState{};
        set_config_file("");
        HeldKeys::TearDown();
    }

    static void start_stage(int stage)
    {
        game.stage = stage;
        game.difficulty = 1;
        // The pacing phase runs on from game to game; each fight starts
        // from the same one.
        game.tick_count = 0;
        player.side = 0;
        new_game();
    }

    // Plays until `over` holds or `limit` ticks have passed, the ship
    // firing all along; returns the ticks played, or -1 at the limit. A
    // game that ends counts as over.
    template <typename Over>
    static int fight(int limit, Over over)
    {
        for (int tick = 1; tick <= limit; tick++) {
            player.invulnerable = ALWAYS_PROTECTED;
            const TickResult result = play_step([tick] { return tick % 16 == 0; });
            if (!result.keep_running || over())
                return tick;
            fire_on_tick(tick);
            if (over())
                return tick;
        }
        return -1;
    }
};

TEST_F(BossFight, TheCarrierFallsAndTheScriptRunsOn)
{
    start_stage(1);
    spawn_carrier_boss();
    const int limit = ENTRY_TICKS + twin_cannon_ticks(boss.max_hp) + TWIN_SHOT_TICKS;
    const int ticks = fight(limit, [] { return boss.boss_active == 0; });
    ASSERT_NE(ticks, -1) << "hit points left: " << boss.hp;
    EXPECT_EQ(count_enemies(0, BOSS_CARRIER) + count_enemies(1, BOSS_CARRIER), 0);
    EXPECT_GE(game.score, 200);
    // Free again, the script brings on its waves, the first of darts.
    const auto darts = [] { return count_enemies(0, ENEMY_DART) + count_enemies(1, ENEMY_DART); };
    EXPECT_EQ(darts(), 0);
    fight(200, [] { return false; });
    EXPECT_GT(darts(), 0);
}

TEST_F(BossFight, TheCoreBossFallsInBothPlayfieldsAndStageTwoFollows)
{
    start_stage(1);
    spawn_core_boss();
    // Both weapons reach it: 2400 every 24 ticks, then its 70-tick death.
    const int damage_per_round = TWIN_SHOTS * TWIN_SHOT_DAMAGE * HEAVY_SHOT_TICKS / TWIN_SHOT_TICKS
                                 + HEAVY_SHOT_DAMAGE;
    const int limit = ENTRY_TICKS + HEAVY_SHOT_TICKS * (boss.max_hp / damage_per_round + 1) + HEAVY_SHOT_TICKS
                      + CORE_DEATH_TICKS;
    const int ticks = fight(limit, [] { return game.stage_complete_timer > 0; });
    ASSERT_NE(ticks, -1) << "hit points left: " << boss.hp;
    EXPECT_EQ(live_slots(enemies), 0);
    EXPECT_EQ(boss.boss_active, 1) << "the script stays frozen until the next stage";
    fight(STAGE_COMPLETE_TICKS, [] { return game.stage == 2; });
    EXPECT_EQ(game.stage, 2);
    EXPECT_EQ(boss.boss_active, 0);
}

TEST_F(BossFight, TheOrbitBossFalls)
{
    start_stage(2);
    spawn_orbit_boss();
    const int limit = ENTRY_TICKS + twin_cannon_ticks(boss.max_hp) + TWIN_SHOT_TICKS;
    const int ticks = fight(limit, [] { return boss.boss_active == 0; });
    ASSERT_NE(ticks, -1) << "hit points left: " << boss.hp;
    EXPECT_EQ(count_enemies(0, BOSS_ORBIT) + count_enemies(1, BOSS_ORBIT), 0);
}

TEST_F(BossFight, TheSwapBossFallsAndTheGameIsWon)
{
    start_stage(2);
    spawn_swap_boss();
    // It hangs in view from the start, in whichever playfield.
    const int limit = twin_cannon_ticks(boss.max_hp) + TWIN_SHOT_TICKS;
    const int ticks = fight(limit, [] { return boss.boss_active == 0; });
    ASSERT_NE(ticks, -1) << "hit points left: " << boss.hp;
    EXPECT_EQ(game.stage_complete_timer, STAGE_COMPLETE_TICKS);
    // The countdown ends the game as it reaches 1.
    const int ended = fight(STAGE_COMPLETE_TICKS, [] { return false; });
    EXPECT_EQ(ended, STAGE_COMPLETE_TICKS - 1);
    EXPECT_EQ(game.stage, 2);
}

TEST_F(BossFight, TheSwapBossKilledWhileClosingStillWinsTheGameAndItsMinesStay)
{
    start_stage(2);
    spawn_swap_boss();
    fight(1000, [] { return boss.swap_state == SWAP_CLOSING; });
    ASSERT_EQ(boss.swap_state, SWAP_CLOSING);
    const int mines = count_enemies(boss.other_side, ENEMY_MINE);
    EXPECT_GT(mines, 0);
    boss.hp = 0;
    damage_enemy(boss.side, boss.slot[0], 1);
    EXPECT_EQ(boss.boss_active, 0);
    EXPECT_EQ(game.stage_complete_timer, STAGE_COMPLETE_TICKS);
    EXPECT_EQ(count_enemies(boss.other_side, ENEMY_MINE), mines);
    const int ended = fight(STAGE_COMPLETE_TICKS, [] { return false; });
    EXPECT_EQ(ended, STAGE_COMPLETE_TICKS - 1);
}

} // namespace
