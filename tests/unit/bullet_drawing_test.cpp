// Enemy bullets are drawn with a hazard core, which is what makes them
// dangerous: the sizes and phases here are the bullets' hit boxes.
#include "core/game_state.h"
#include "display/effect_drawing.h"
#include "display/hazard_contact.h"
#include "display/palette.h"
#include "display_fixture.h"
#include "display/cloud_drawing.h"
#include "projectiles/clouds.h"
#include "display/enemy_bullet_drawing.h"
#include "projectiles/enemy_bullets.h"
#include "sprite_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each case starts from a fresh display laid with ground colour 5, empty bullet and cloud tables
// and seed 9; tests that loop over cases call SetUp() again so nothing drawn or created for one
// case carries into the next.
class BulletDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        prepare_sprite_sets_once();
        fresh_display();
        lay_ground();
        clear_enemy_bullets();
        clear_clouds();
        srand(9);
    }
    // A base-colour ground, as the backdrop gives, for the tint map to work
    // on.
    static void lay_ground() { rectfill(display_whole, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 5); }
    // Counts hazard pixels in the playfield of `side` from `from_row` to the bottom, so a test can
    // skip rows above a given point, such as a beam's emitter flash.
    static int hazard_pixels(int side, int from_row = 0)
    {
        int count = 0;
        for (int y = from_row; y < PLAYFIELD_HEIGHT; y++)
            for (int x = 0; x < PLAYFIELD_WIDTH; x++)
                count += hazard_pixel(side, x, y);
        return count;
    }
    // Any drawing shows as a change here only because lay_ground() filled the whole display with
    // colour 5 first.
    static int changed_pixels(int side)
    {
        int count = 0;
        for (int y = 0; y < PLAYFIELD_HEIGHT; y++)
            for (int x = 0; x < PLAYFIELD_WIDTH; x++)
                count += getpixel(display[side], x, y) != 5;
        return count;
    }
};

TEST_F(BulletDrawing, EveryPlainBulletHasAHazardCoreAtItsCentre)
{
    // Six plain types in three colours, each alone: a bullet at (100000, 200000) on side 1 must
    // put a hazard pixel at (100, 200) there and none on side 0.
    for (EnemyBulletType type : {EB_ORB, EB_ORB_LARGE, EB_ORB_HUGE, EB_SPINNER, EB_FIREBALL, EB_EMBER})
        for (int colour : {0, 1, 2}) {
            SetUp();
            create_enemy_bullet(1, type, colour, 100000, 200000, 0, 3000, 256);
            draw_enemy_bullets();
            EXPECT_TRUE(hazard_pixel(1, 100, 200)) << "type " << type << " colour " << colour;
            EXPECT_EQ(hazard_pixels(0), 0);
        }
}

TEST_F(BulletDrawing, GlassBulletsBecomeHazardsAtAge18)
{
    for (EnemyBulletType type : {EB_ARROW, EB_DART, EB_STAR, EB_BALL}) {
        SetUp();
        // A ball is created and then retyped, so each glass type is drawn from the same start
        // point and speed.
        const int slot = create_ball(0, 150000, 150000, 0, 0, 64, 1);
        enemy_bullets[0][slot].type = type;
        enemy_bullets[0][slot].x_start = 150000;
        enemy_bullets[0][slot].y_start = 150000;
        enemy_bullets[0][slot].age = 17;
        draw_enemy_bullets();
        EXPECT_EQ(hazard_pixels(0), 0) << "type " << type << " at age 17";
        enemy_bullets[0][slot].age = 18;
        draw_enemy_bullets();
        EXPECT_GT(hazard_pixels(0), 0) << "type " << type << " at age 18";
        // Repaints the ground so the hazard from the age-18 draw does not count towards the grown
        // check.
        lay_ground();
        enemy_bullets[0][slot].age = 30;
        draw_enemy_bullets();
        EXPECT_GT(hazard_pixels(0), 0) << "type " << type << " grown";
    }
}

struct BeamCase {
    int phase;
    bool hazard;
};

TEST_F(BulletDrawing, ABeamHurtsOnlyInItsFiringPhase)
{
    // The flash at the emitter is an explosion frame with its bright core
    // in every phase; the beam's body below it is what warms up and fades.
    constexpr int BELOW_THE_EMITTER = 150;
    // Phases 300, 200 and 150 draw no hazard below row 150, phases 149 and 31 do, and 29 draws
    // none again.
    const BeamCase cases[] = {{300, false}, {200, false}, {150, false}, {149, true}, {31, true}, {29, false}};
    for (const BeamCase& c : cases) {
        SetUp();
        const int slot = create_enemy_bullet(0, EB_BEAM, c.phase, 160000, 100000, 0, 0, 256);
        enemy_bullets[0][slot].age = 0;
        draw_enemy_bullets();
        EXPECT_EQ(hazard_pixels(0, BELOW_THE_EMITTER) > 0, c.hazard) << "phase " << c.phase;
    }
}

TEST_F(BulletDrawing, AFiringBeamReachesTheBottomWithACoreOfHalfWidthTwo)
{
    // At phase 149, a beam at x 160000 has its core in column 160: columns 158 and 162 are hazard
    // at row 300, 164 is not, and the core reaches row 479.
    const int slot = create_enemy_bullet(0, EB_BEAM, 149, 160000, 100000, 0, 0, 256);
    enemy_bullets[0][slot].age = 2;
    draw_enemy_bullets();
    EXPECT_TRUE(hazard_pixel(0, 160, 479));
    EXPECT_TRUE(hazard_pixel(0, 158, 300));
    EXPECT_TRUE(hazard_pixel(0, 162, 300));
    EXPECT_FALSE(hazard_pixel(0, 164, 300));
}

TEST_F(BulletDrawing, ABeamWithNoTestPointInsideDrawsNothing)
{
    // The emitter stands at x -300000, 300 pixels left of the playfield, and points along angle
    // 512, so no pixel on side 0 may change.
    const int slot = create_enemy_bullet(0, EB_BEAM, 100, -300000, 100000, 0, 0, 512);
    enemy_bullets[0][slot].age = 0;
    draw_enemy_bullets();
    EXPECT_EQ(changed_pixels(0), 0);
}

TEST_F(BulletDrawing, SafeLineSkipsFarPoints)
{
    // With an end at x 901 the line draws nothing, not even its start at (10, 10); with an end at
    // 900 it draws.
    safe_line(display[0], 10, 10, 901, 10, 33);
    EXPECT_EQ(getpixel(display[0], 10, 10), 5);
    safe_line(display[0], 10, 10, 900, 10, 33);
    EXPECT_EQ(getpixel(display[0], 10, 10), 33);
}

TEST_F(BulletDrawing, EveryVisibleCloudLeavesPixelsAndEmittersLeaveNone)
{
    const CloudType visible[] = {CL_RING, CL_BURST, CL_DRIFT, CL_SMOKE, CL_TRAIL, CL_BIG_RING, CL_STREAK_PUFF,
                           CL_WAVE_BAR, CL_WAVE_FLARE, CL_WAVE_HIT_FLARE, CL_WAVE_HIT_BAR, CL_RING_FLASH,
                           CL_BOLT, CL_GREEN_RING, CL_THICK_RING, CL_BIG_THICK_RING, CL_DISC};
    for (CloudType type : visible) {
        SetUp();
        // Every type is given the same second point, and ring flash and bolt a variant, so each
        // type has what it reads.
        const int slot = create_cloud(1, type, 1, 100000, 100000, 0, 0, 25);
        clouds[1][slot].x2 = 130000;
        clouds[1][slot].y2 = 140000;
        if (type == CL_RING_FLASH)
            clouds[1][slot].variant = 20000;
        if (type == CL_BOLT)
            clouds[1][slot].variant = 3;
        draw_clouds();
        // The cloud was created on side 1, so side 1 must change and side 0 must stay bare ground.
        EXPECT_GT(changed_pixels(1), 0) << "cloud type " << type;
        EXPECT_EQ(changed_pixels(0), 0) << "cloud type " << type;
    }
    // Streak and fire clouds, created on side 0, must leave every pixel there at colour 5.
    for (CloudType type : {CL_STREAK, CL_FIRE}) {
        SetUp();
        create_cloud(0, type, 0, 100000, 100000, 0, 0, 12);
        draw_clouds();
        EXPECT_EQ(changed_pixels(0), 0) << "cloud type " << type;
    }
}

} // namespace
