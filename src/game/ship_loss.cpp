#include "game/ship_loss.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "core/scatter.h"
#include "game/new_game.h"
#include "projectiles/clouds.h"
#include "sound/effects.h"

namespace {

constexpr int GAME_OVER_TICKS = 200;
constexpr int SCATTERED_BURSTS = 3;
constexpr int DEBRIS_STREAKS = 3;

// Fire, a ring, a burst and three bursts scattered around the ship. `ring`
// is the ring type; its variant marks the side the hit was seen on.
struct Explosion {
    int fire_life;
    CloudType ring_type;
    int ring_life;
    int burst_life;
    int scatter;
};

void explode(int side, const Explosion& e, bool hit_here)
{
    const int x = player.x;
    const int y = player.y;
    create_cloud(side, CL_FIRE, 0, x, y, 0, 0, e.fire_life);
    create_cloud(side, e.ring_type, hit_here ? 1 : 0, x, y, 0, 0, e.ring_life);
    const int life = e.burst_life + random_below(10);
    create_cloud(side, CL_BURST, 0, x, y, 0, 0, life);
    for (int i = 0; i < SCATTERED_BURSTS; i++) {
        const int scattered_life = e.burst_life + random_below(10);
        const ScatteredPoint at = scatter_point(x, y, e.scatter);
        create_cloud(side, CL_BURST, 0, at.x, at.y, 0, 0, scattered_life);
    }
}

// Three streaks of debris fly apart, each a quarter to a half turn on from
// the last, starting from the direction `a`.
void throw_debris(int side, int a)
{
    for (int i = 0; i < DEBRIS_STREAKS; i++) {
        const int turn = random_below(256);
        a += 256 + turn;
        const int speed_a = random_below(1000);
        const int speed_b = random_below(1000);
        const int speed = 2000 + speed_a + speed_b;
        const int spread = random_below(64);
        const int angle = a + spread;
        const int life = 20 + random_below(7);
        create_cloud(side, CL_STREAK, 0, player.x + angle_x(angle, 5000), player.y + angle_y(angle, 5000),
                     angle_x(angle, speed), angle_y(angle, speed), life);
    }
}

} // namespace

void ship_lost(int hit_side)
{
    const int own = player.side;
    const int other = 1 - own;
    // The debris direction is the loss's first draw, before any explosion.
    const int debris_direction = random_below(1024);

    // Larger in the playfield the ship is not flying in.
    explode(other, Explosion{40, CL_BIG_RING, 50, 25, 10000}, hit_side == other);
    throw_debris(other, debris_direction);
    const int big_bang_pitch = 500 + random_below(350);
    play_effect_volume(other, SND_BIGBANG, big_bang_pitch, 200, player.x);

    explode(own, Explosion{20, CL_RING, 20, 20, 6000}, hit_side == own);
    const int blast_pitch = 1000 + random_below(350);
    play_effect_volume(own, SND_BLAST, blast_pitch, 100, player.x);

    if (player.lives == 0) {
        player.alive = 0;
        // The wreck keeps its weapons but fires no more: a held beam goes
        // out (and its sound with it) and a pending lightning strike is
        // called off.
        player.beam_hold_previous = player.beam_hold;
        player.beam_hold = 0;
        player.lightning_timer = 0;
        game.game_over_timer = GAME_OVER_TICKS;
        game.stage_complete_timer = 0;
    } else {
        player.lives--;
        place_ship_after_loss();
    }
}
