// Enemy drawing: each type shows the sprite its state selects where it
// belongs, and the only colours that can hurt the ship are those of its
// engine glows and the gunner's freshest wing beat, never its body.
#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "display/enemy_drawing.h"
#include "display/hazard_contact.h"
#include "display_fixture.h"
#include "enemies/enemies.h"
#include "game/entity_tables.h"
#include "game/frame.h"
#include "projectiles/clouds.h"
#include "projectiles/enemy_bullets.h"
#include "sprite_test_support.h"
#include "sprites/sprite_sets.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int CX = 160;
constexpr int CY = 240;
// What the frame lays under everything until the backdrops exist.
constexpr int EMPTY_SPACE = 1;

enum class Picture { SMALL, LARGE, FLOWER, COLOUR };

// A rectangle relative to the enemy's centre, edges included.
struct Box {
    int left, top, right, bottom;
};

struct DrawCase {
    EnemyTypeId type;
    int side = 0;
    int fire_timer = 0;
    int angle = 0;
    int aux1 = 0;
    int aux2 = 0;
    int x_speed = 0;
    // The sprite (or, for COLOUR, the palette index) that must show, its
    // top-left corner (or the pixel) relative to the centre, and the share
    // of its pixels that nothing drawn later covers.
    Picture picture = Picture::SMALL;
    int k = 0;
    int dx = 0, dy = 0;
    double share = 1.0;
    // Where its hazard-coloured glows may show; none for most types.
    std::vector<Box> hazards = {};
};

// Around a glow centre: the largest explosion frame it may use, k = 5..8,
// spans this far (frame j = k - 2 is a square of side 2m + 4, m = 1.6j).
Box glow_box(int gx, int gy, int largest_k)
{
    const int half = 160 * (largest_k - 2) / 100 + 3;
    return {gx - half, gy - half, gx + half, gy + half};
}

class EnemyDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        prepare_sprite_sets_once();
        fresh_display();
        clear_to_color(display_whole, EMPTY_SPACE);
        clear_enemies();
        game.tick_count = 0;
        srand(17);
    }

    static const RLE_SPRITE* sprite_of(const DrawCase& c)
    {
        switch (c.picture) {
        case Picture::SMALL:
            return s_enemy_rles[c.k];
        case Picture::LARGE:
            return l_enemy_rles[c.k];
        case Picture::FLOWER:
            return flowers[c.type - ENEMY_TRIDENT][c.k].sprite;
        case Picture::COLOUR:
            break;
        }
        return nullptr;
    }

    // The share of the sprite's pixels that show in its own colours at
    // (left, top) of the playfield.
    static double shown_share(int side, const RLE_SPRITE* sprite, int left, int top)
    {
        BITMAP* alone = render_sprite(sprite);
        int opaque = 0;
        int shown = 0;
        for (int y = 0; y < alone->h; y++)
            for (int x = 0; x < alone->w; x++) {
                const int colour = getpixel(alone, x, y);
                if (colour == 0)
                    continue;
                opaque++;
                shown += getpixel(display[side], left + x, top + y) == colour;
            }
        destroy_bitmap(alone);
        return opaque == 0 ? 0.0 : static_cast<double>(shown) / opaque;
    }

    static bool inside(const std::vector<Box>& boxes, int dx, int dy)
    {
        for (const Box& b : boxes)
            if (dx >= b.left && dx <= b.right && dy >= b.top && dy <= b.bottom)
                return true;
        return false;
    }
};

std::vector<DrawCase> draw_cases()
{
    using enum Picture;
    return {
        {.type = ENEMY_PINWHEEL, .picture = LARGE, .k = 0, .dx = -43, .dy = -30, .share = 0.7},
        {.type = ENEMY_BEAMER, .picture = LARGE, .k = 19, .dx = -34, .dy = -33, .share = 0.7},
        // The dart's wings close in from -3 to 3 as its shot comes due.
        {.type = ENEMY_DART, .fire_timer = 3000, .k = 2, .dx = 0, .dy = -11},
        {.type = ENEMY_DART, .fire_timer = 0, .k = 2, .dx = 6, .dy = -11},
        {.type = ENEMY_DART, .fire_timer = 5000, .k = 1, .dx = -18, .dy = -11},
        {.type = ENEMY_DART, .fire_timer = 4985, .k = 2, .dx = 3, .dy = -11},
        {.type = ENEMY_SCATTER_GUNSHIP, .fire_timer = 90, .picture = LARGE, .k = 1, .dx = -54, .dy = -36,
         .share = 0.7, .hazards = {glow_box(0, 15, 7)}},
        {.type = ENEMY_TWIN_GUNSHIP, .picture = LARGE, .k = 2, .dx = -44, .dy = -34, .share = 0.6,
         .hazards = {glow_box(-33, 0, 7), glow_box(33, 0, 7)}},
        // The pod's shell frame follows its opening.
        {.type = ENEMY_POD, .aux1 = 15, .picture = LARGE, .k = 5, .dx = -23, .dy = -19, .share = 0.7,
         .hazards = {glow_box(0, 0, 8)}},
        {.type = ENEMY_POD, .aux1 = 9, .picture = LARGE, .k = 4, .dx = -23, .dy = -19, .share = 0.7,
         .hazards = {glow_box(0, 0, 8)}},
        {.type = ENEMY_POD, .aux1 = -3, .picture = LARGE, .k = 3, .dx = -23, .dy = -19, .share = 0.7,
         .hazards = {glow_box(0, 0, 8)}},
        {.type = ENEMY_BIG_POD, .aux1 = 0, .picture = LARGE, .k = 6, .dx = -23, .dy = -19, .share = 0.7,
         .hazards = {glow_box(0, 0, 6)}},
        // The swooper banks with its sideways speed.
        {.type = ENEMY_SWOOPER, .x_speed = -601, .k = 7, .dx = -14, .dy = -10, .hazards = {{-12, 2, 13, 18}}},
        {.type = ENEMY_SWOOPER, .x_speed = -600, .k = 6, .dx = -14, .dy = -10, .hazards = {{-12, 2, 13, 18}}},
        {.type = ENEMY_SWOOPER, .x_speed = 150, .k = 5, .dx = -14, .dy = -10, .hazards = {{-12, 2, 13, 18}}},
        {.type = ENEMY_SWOOPER, .x_speed = 151, .k = 8, .dx = -14, .dy = -10, .hazards = {{-12, 2, 13, 18}}},
        {.type = ENEMY_SWOOPER, .x_speed = 600, .k = 8, .dx = -14, .dy = -10, .hazards = {{-12, 2, 13, 18}}},
        {.type = ENEMY_SWOOPER, .x_speed = 601, .k = 9, .dx = -14, .dy = -10, .hazards = {{-12, 2, 13, 18}}},
        // On tick 0 the diver's fins stand 2 pixels out.
        {.type = ENEMY_DIVER, .k = 12, .dx = 4, .dy = 4},
        {.type = ENEMY_CROSSFIRE, .picture = LARGE, .k = 9, .dx = -22, .dy = -22, .share = 0.6},
        // Opened by 17 pixels along the diagonal: 12 on each axis.
        {.type = ENEMY_HEAVY_GUNSHIP, .aux1 = 34, .picture = LARGE, .k = 15, .dx = -40, .dy = -40, .share = 0.8,
         .hazards = {glow_box(0, 0, 8)}},
        {.type = ENEMY_FLAPPER, .aux1 = 256, .aux2 = 256, .k = 14, .dx = 1, .dy = -11, .share = 0.7},
        // The flowers turn opposite ways in the two playfields.
        {.type = ENEMY_TRIDENT, .side = 0, .angle = 0, .picture = FLOWER, .k = 0},
        {.type = ENEMY_TRIDENT, .side = 1, .angle = 0, .picture = FLOWER, .k = 15},
        {.type = ENEMY_TRIDENT, .side = 1, .angle = 1, .picture = FLOWER, .k = 15},
        {.type = ENEMY_STARBURST, .side = 0, .angle = 5, .picture = FLOWER, .k = 5},
        {.type = ENEMY_STARBURST, .side = 1, .angle = 5, .picture = FLOWER, .k = 15},
        {.type = ENEMY_QUAD_GUN, .side = 1, .angle = 0, .picture = FLOWER, .k = 19},
        {.type = ENEMY_SCATTERER, .side = 0, .angle = 3, .picture = FLOWER, .k = 3},
        {.type = ENEMY_CURLER, .side = 1, .angle = 31, .picture = FLOWER, .k = 1},
        {.type = ENEMY_TWIN_FLAPPER, .aux1 = -60, .aux2 = -20, .k = 17, .dx = -7, .dy = -8},
        // Its freshest wing beat is orange: wings reach 14 + 41 pixels out.
        {.type = ENEMY_FLAPPER_GUNNER, .aux1 = -20, .aux2 = -60, .picture = LARGE, .k = 30, .dx = 3, .dy = -24,
         .hazards = {{-56, -56, 56, 28}}},
        {.type = ENEMY_ROTOR, .picture = COLOUR, .k = 14, .dx = 0, .dy = 0},
        {.type = ENEMY_ROTOR, .picture = COLOUR, .k = 13, .dx = 21, .dy = 0},
        {.type = ENEMY_MINE, .aux1 = 100, .aux2 = 1, .picture = COLOUR, .k = 12, .dx = 0, .dy = 0},
        {.type = ENEMY_MINE, .aux1 = 100, .aux2 = 1, .picture = COLOUR, .k = 16, .dx = 14, .dy = 0},
        {.type = ENEMY_ESCORT, .x_speed = 0, .k = 18, .dx = -9, .dy = -10, .hazards = {glow_box(0, 9, 5)}},
        {.type = ENEMY_ESCORT, .x_speed = -601, .k = 20, .dx = -9, .dy = -10, .hazards = {glow_box(3, 9, 5)}},
    };
}

TEST_F(EnemyDrawing, EachTypeShowsItsPictureAndHurtsOnlyWithItsGlows)
{
    for (const DrawCase& c : draw_cases()) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", side " << c.side << ", sprite " << c.k);
        clear_to_color(display_whole, EMPTY_SPACE);
        clear_enemies();
        const int slot = create_enemy(c.side, c.type, CX * 1000, CY * 1000, 256, 0, 0);
        Enemy& e = enemies[c.side][slot];
        e.fire_timer = c.fire_timer;
        e.angle = c.angle;
        e.aux1 = c.aux1;
        e.aux2 = c.aux2;
        e.trail1 = c.aux2;
        e.trail2 = c.aux2;
        e.x_speed = c.x_speed;
        draw_enemy(c.side, slot);

        if (c.picture == Picture::COLOUR) {
            EXPECT_EQ(getpixel(display[c.side], CX + c.dx, CY + c.dy), c.k);
        } else if (c.picture == Picture::FLOWER) {
            const TrimmedSprite& f = flowers[c.type - ENEMY_TRIDENT][c.k];
            EXPECT_EQ(shown_share(c.side, f.sprite, CX - f.x, CY - f.y), 1.0);
        } else {
            EXPECT_GE(shown_share(c.side, sprite_of(c), CX + c.dx, CY + c.dy), c.share);
        }

        for (int y = 0; y < PLAYFIELD_HEIGHT; y++)
            for (int x = 0; x < PLAYFIELD_WIDTH; x++)
                if (hazard_pixel(c.side, x, y)) {
                    EXPECT_TRUE(inside(c.hazards, x - CX, y - CY)) << "hazard at " << x - CX << ", " << y - CY;
                }
        // Nothing reaches the other playfield.
        for (int y = 0; y < PLAYFIELD_HEIGHT; y += 3)
            for (int x = 0; x < PLAYFIELD_WIDTH; x += 3)
                ASSERT_EQ(getpixel(display[1 - c.side], x, y), EMPTY_SPACE);
    }
}

// Flying into an enemy's engine glow costs the ship, as a bullet would.
TEST_F(EnemyDrawing, ABigEngineGlowHurts)
{
    create_enemy(0, ENEMY_HEAVY_GUNSHIP, CX * 1000, CY * 1000, 256, 0, 0);
    draw_enemy(0, 0);
    EXPECT_TRUE(hazard_pixel(0, CX, CY));
}

TEST_F(EnemyDrawing, EnemiesAreDrawnOnShownFramesOnly)
{
    // Nothing else in flight, no message over the playfields.
    clear_entity_tables();
    game.stage_intro_timer = 0;
    game.stage_complete_timer = 0;
    game.game_over_timer = 0;
    game.stage = 1;
    player = Player{};
    player.invulnerable = 1000;
    player.x = 60000;
    player.y = 400000;
    const int slot = create_enemy(1, ENEMY_SWOOPER, CX * 1000, CY * 1000, 256, 0, 0);
    // A freed slot keeps its last speeds until its creator sets them; level
    // flight is none sideways.
    enemies[1][slot].x_speed = 0;
    enemies[1][slot].y_speed = 0;

    const RLE_SPRITE* level_swooper = s_enemy_rles[5];
    clear_to_color(display_whole, 0);
    draw_frame(false);
    EXPECT_EQ(shown_share(1, level_swooper, CX - 14, CY - 10), 0.0);
    draw_frame(true);
    EXPECT_EQ(shown_share(1, level_swooper, CX - 14, CY - 10), 1.0);
    player.invulnerable = 0;
}

} // namespace
