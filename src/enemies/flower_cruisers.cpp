/*
 * Sets up a flower cruiser's turning frame and a randomly staggered first shot. Advances the frame
 * round its set and turns its guns four angle units a tick, one way per playfield.
 */
#include "enemies/flower_cruisers.h"

#include "core/random.h"
#include "enemies/cruiser_flight.h"

namespace {

constexpr int FIRST_SHOT = 70;
constexpr int FIRST_SHOT_SPREAD = 20;

} // namespace

void start_flower(Enemy& e)
{
    flower_frame(e) = 0;
    e.fire_timer = FIRST_SHOT + random_below(FIRST_SHOT_SPREAD);
}

void turn_flower(Enemy& e, FlowerSet set)
{
    int& frame = flower_frame(e);
    frame++;
    if (frame >= flower_frame_counts[set])
        frame = 0;
}

void turn_guns_by_side(int side, Enemy& e)
{
    constexpr int GUN_TURN = 4;
    flower_gun_angle(e) = wrapped(flower_gun_angle(e) + (side == 0 ? GUN_TURN : -GUN_TURN));
}
