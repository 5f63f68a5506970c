/*
 * Builds the ordinary enemies' explosions out of sounds and clouds placed around one centre. Blast
 * holds the side and centre, and its methods place a single cloud, scatter a burst or play a sound
 * at a random pitch. The free functions combine these into debris fans, cruiser fans and disc
 * patterns that the types' own explosions reuse, and explode_fighter is a whole explosion in
 * itself. Each random_below call takes the next random term, so the order of the calls below is
 * part of the result.
 */
#include "enemies/enemy_explosions.h"

#include "core/angles.h"
#include "core/random.h"
#include "core/scatter.h"
#include "sound/effects.h"

namespace {

constexpr int EXPLOSION_VOLUME = 100;

} // namespace

void Blast::cloud(CloudType type, int variant, int life) const
{
    create_cloud(side, type, variant, x, y, 0, 0, life);
}

void Blast::cloud_along(CloudType type, int variant, int a, int d, int s, int life) const
{
    create_cloud(side, type, variant, x + angle_x(a, d), y + angle_y(a, d), angle_x(a, s), angle_y(a, s), life);
}

void Blast::scattered_burst(int reach, int drift, int base_life, int life_spread) const
{
    // The life is drawn before the drift, and the drift before the position, which is the order
    // the header sets for random terms.
    const int life = base_life + random_below(life_spread);
    const ScatteredPoint speed = scatter_point(0, 0, drift);
    const ScatteredPoint at = scatter_point(x, y, reach);
    create_cloud(side, CL_BURST, 0, at.x, at.y, speed.x, speed.y, life);
}

void Blast::big_bang(int base_freq, int freq_spread) const
{
    const int freq = base_freq + random_below(freq_spread);
    play_effect_volume(side, SND_BIGBANG, freq, EXPLOSION_VOLUME, x);
}

void Blast::effect(int id, int base_freq, int freq_spread) const
{
    const int freq = base_freq + random_below(freq_spread);
    play_effect(side, id, freq, x);
}

void fling_debris(const Blast& b, const Debris& d)
{
    constexpr int FAN_SIZE = 5;
    constexpr int FAN_WIDTH = 64;
    int a = random_below(ANGLE_FULL_TURN);
    for (int group = 0; group < d.groups; group++) {
        // Each fan turns on from the last by step_base plus a random step under 256. With
        // explode_fighter's step_base of 256, its three fans land between a quarter and a half
        // turn apart.
        a += random_below(256) + d.step_base;
        for (int i = 0; i < FAN_SIZE; i++) {
            const int angle = a + random_below(FAN_WIDTH);
            int speed = d.speed_base + random_below(d.speed_spread1);
            speed += random_below(d.speed_spread2);
            const int life = 20 + random_below(10);
            b.cloud_along(CL_SMOKE, d.variant, angle, d.distance, speed, life);
        }
    }
}

void cruiser_blast(const Blast& b, int fan_variant)
{
    constexpr int FANS = 6;
    constexpr int FAN_STEP = 171;
    b.big_bang(1400, 200);
    b.cloud(CL_BIG_RING, 0, 50);
    b.cloud(CL_BURST, 0, 45 + random_below(7));
    // Fan n points at 171·n, about a sixth of the 1024-step turn, so the six fans ring the centre.
    // A fan's five bursts share one speed, drawn before their lives, so they differ only in how
    // long they live.
    for (int fan = 1; fan <= FANS; fan++) {
        const int speed = 4000 + random_below(1500);
        for (int i = 0; i < 5; i++) {
            const int life = 20 + random_below(10);
            b.cloud_along(CL_BURST, fan_variant, FAN_STEP * fan, 12000, speed, life);
        }
    }
}

void disc_triple(const Blast& b, int variant, int life)
{
    const int a = random_below(ANGLE_FULL_TURN);
    for (int angle : {a, a + ANGLE_THIRD_TURN, a - ANGLE_THIRD_TURN})
        b.cloud_along(CL_DISC, variant, angle, 14000, 0, life);
}

namespace {

// Eight discs round the centre, at d and moving at s along their angle
// plus `turn`.
void disc_ring(const Blast& b, int variant, int life, int d, int s, int turn)
{
    constexpr int DISCS = 8;
    constexpr int DISC_STEP = 128;
    for (int i = 0; i < DISCS; i++) {
        // At 128 steps apart, the eight discs ring the centre. `turn` twists their motion away
        // from their position angle, so a turn of 0 flings them straight out.
        const int a = i * DISC_STEP;
        create_cloud(b.side, CL_DISC, variant, b.x + angle_x(a, d), b.y + angle_y(a, d), angle_x(a + turn, s),
                     angle_y(a + turn, s), life);
    }
}

} // namespace

void disc_blast(const Blast& b, const DiscBlast& d)
{
    b.effect(SND_BLIP2, d.base_freq, d.freq_spread);
    b.cloud(CL_BIG_THICK_RING, d.ring_variant, 50);
    disc_ring(b, d.disc_variant, d.disc_life, d.disc_distance, d.disc_speed, d.disc_turn);
    // A centre_life of NO_CENTRE_DISC leaves the centre empty.
    if (d.centre_life != NO_CENTRE_DISC)
        b.cloud(CL_DISC, d.centre_variant, d.centre_life);
}

void explode_fighter(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.effect(SND_BANG, 1200, 400);
    b.cloud(CL_RING, 0, 20);
    b.cloud(CL_BURST, 0, 19 + random_below(7));
    for (int i = 0; i < 2; i++)
        b.scattered_burst(25000, 3000, 16, 7);
    fling_debris(b, {3, 256, 0, 3000, 2000, 3500, 3000});
}
