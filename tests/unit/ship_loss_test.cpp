// Losing the ship draws from the game's random sequence in one fixed order,
// so a seeded game stays the same game after every loss. The expected
// clouds are worked out here from `rand` itself, draw by draw.
#include "game/ship_loss.h"

#include "core/angles.h"
#include "core/player_state.h"
#include "projectiles/clouds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr unsigned SEED = 77;
constexpr int SHIP_X = 123456;
constexpr int SHIP_Y = 234567;
constexpr int SCATTERED_BURSTS = 3;
constexpr int DEBRIS_STREAKS = 3;

// The game's rule for a number below n, from two draws, low half first.
int next_below(int n)
{
    const auto low = static_cast<uint32_t>(rand());
    const auto high = static_cast<uint32_t>(rand());
    return static_cast<int>((low + high * 65536u) & 0x7fffffffu) % n;
}

struct ExpectedCloud {
    CloudType type;
    int x, y;
    int x_speed, y_speed;
    int life;
};

struct ExplosionSize {
    CloudType ring;
    int fire_life, ring_life, burst_life, reach;
};

// Fire, ring and burst on the ship, then three bursts scattered around it,
// each drawing its life, then its two y terms, then its two x terms.
void expect_explosion(std::vector<ExpectedCloud>& clouds_out, const ExplosionSize& size)
{
    clouds_out.push_back({CL_FIRE, SHIP_X, SHIP_Y, 0, 0, size.fire_life});
    clouds_out.push_back({size.ring, SHIP_X, SHIP_Y, 0, 0, size.ring_life});
    clouds_out.push_back({CL_BURST, SHIP_X, SHIP_Y, 0, 0, size.burst_life + next_below(10)});
    for (int i = 0; i < SCATTERED_BURSTS; i++) {
        const int life = size.burst_life + next_below(10);
        const int y_plus = next_below(size.reach);
        const int y_minus = next_below(size.reach);
        const int x_plus = next_below(size.reach);
        const int x_minus = next_below(size.reach);
        clouds_out.push_back({CL_BURST, SHIP_X + x_plus - x_minus, SHIP_Y + y_plus - y_minus, 0, 0, life});
    }
}

void expect_debris(std::vector<ExpectedCloud>& clouds_out, int a)
{
    for (int i = 0; i < DEBRIS_STREAKS; i++) {
        a += 256 + next_below(256);
        const int speed_a = next_below(1000);
        const int speed_b = next_below(1000);
        const int speed = 2000 + speed_a + speed_b;
        const int angle = a + next_below(64);
        const int life = 20 + next_below(7);
        clouds_out.push_back({CL_STREAK, SHIP_X + angle_x(angle, 5000), SHIP_Y + angle_y(angle, 5000),
                              angle_x(angle, speed), angle_y(angle, speed), life});
    }
}

void expect_clouds(int side, const std::vector<ExpectedCloud>& expected)
{
    for (size_t slot = 0; slot < expected.size(); slot++) {
        const Cloud& c = clouds[side][slot];
        const ExpectedCloud& e = expected[slot];
        EXPECT_EQ(c.type, e.type) << "side " << side << " slot " << slot;
        EXPECT_EQ(c.x, e.x) << "side " << side << " slot " << slot;
        EXPECT_EQ(c.y, e.y) << "side " << side << " slot " << slot;
        EXPECT_EQ(c.x_speed, e.x_speed) << "side " << side << " slot " << slot;
        EXPECT_EQ(c.y_speed, e.y_speed) << "side " << side << " slot " << slot;
        EXPECT_EQ(c.life, e.life) << "side " << side << " slot " << slot;
    }
    EXPECT_EQ(clouds[side][expected.size()].type, CL_NONE) << "side " << side;
}

TEST(ShipLoss, DrawsTheDebrisDirectionFirstThenEachExplosionInTurn)
{
    init_trig_tables();
    for (int own : {0, 1}) {
        clear_clouds();
        player.side = own;
        player.x = SHIP_X;
        player.y = SHIP_Y;
        player.alive = 1;
        player.lives = 1;

        srand(SEED);
        std::vector<ExpectedCloud> other_side;
        std::vector<ExpectedCloud> own_side;
        const int debris_direction = next_below(1024);
        expect_explosion(other_side, {CL_BIG_RING, 40, 50, 25, 10000});
        expect_debris(other_side, debris_direction);
        next_below(350); // the big bang's pitch
        expect_explosion(own_side, {CL_RING, 20, 20, 20, 6000});
        next_below(350); // the blast's pitch
        const int draw_after_the_loss = rand();

        srand(SEED);
        ship_lost(own);
        expect_clouds(1 - own, other_side);
        expect_clouds(own, own_side);
        EXPECT_EQ(rand(), draw_after_the_loss) << "the loss drew more or fewer numbers";
    }
}

} // namespace
