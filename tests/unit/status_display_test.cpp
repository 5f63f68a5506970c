// The status display over the seam, pixel by pixel: gauge frames and
// scales, the charge in both columns with its flashing overcharge, the
// weapon gauges in their kinds' colours, spare ships, the divider and the
// boss's health bar that breaks it, and the two scores, with the ship on
// either side.
#include "display/status_display.h"

#include "bitmap_fixture.h"
#include "core/data_files.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "display_fixture.h"
#include "enemies/boss_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Translucent gauges over this base colour show tint t as 16t + GROUND.
constexpr int GROUND = 2;

struct Probe {
    int x, y;
    int colour;
};

void set_boss(int hp, int max_hp)
{
    boss.boss_active = 1;
    boss.hp = hp;
    boss.max_hp = max_hp;
}

struct StatusCase {
    const char* name;
    std::function<void()> set_up;
    std::vector<Probe> probes;
};

class StatusDisplay : public testing::Test {
protected:
    void SetUp() override
    {
        fresh_display();
        clear_to_color(display_whole, GROUND);
        player = Player{};
        player.side = 0;
        player.lives = 0;
        boss = BossState{};
        game.tick_count = 0;
        game.score = 0;
        game.difficulty = 1;
    }

    void TearDown() override { boss = BossState{}; }
};

// Every frame, scale and divider line, with nothing charged, armed or spare.
const std::vector<Probe> frames = {
    {315, 295, GROUND}, {325, 295, GROUND}, // empty charge columns
    {310, 255, 17}, {309, 255, 1}, {311, 255, 1}, {330, 255, 17}, {331, 255, 1}, {329, 255, 1},
    {315, 220, 17}, {315, 219, 1}, {315, 221, 1}, {315, 300, 17}, {315, 301, 1}, {315, 299, 1},
    {320, 255, 17}, {319, 255, 1}, {321, 255, 1},
    {325, 270, 17}, {325, 269, 1}, {325, 271, 1}, // the overcharge mark on the other column
    {315, 230, 17}, {315, 229, 1}, {315, 231, 1}, {315, 290, 17}, {325, 230, GROUND}, // hundreds, own column
    {315, 175, GROUND}, {325, 175, GROUND}, // empty weapon columns
    {310, 175, 17}, {315, 150, 17}, {315, 149, 1}, {315, 200, 17}, {315, 201, 1},
    {315, 160, 17}, {315, 159, 1}, {315, 161, 1}, {315, 190, 17},
    {330, 160, 17}, {330, 159, 1}, // the dark edges reach one pixel further right
    {320, 0, 17}, {319, 0, 1}, {321, 0, 1}, {320, 12, 17}, {320, 479, 17}, {319, 479, 1},
    {318, 12, GROUND}, {322, 12, GROUND},
    {315, 131, GROUND}, // no spare ship
};

const StatusCase cases[] = {
    {"nothing to show", [] {}, frames},
    {"charge 250", [] { player.charge = 250; },
     {{315, 285, 34}, {315, 277, 98}, {315, 274, GROUND}, {325, 276, 50}, {325, 274, GROUND}}},
    {"charge 99", [] { player.charge = 99; },
     {{315, 298, 98}, {315, 292, 98}, {315, 290, 17}, {325, 292, 50}}},
    {"charge 800", [] { player.charge = 800; },
     {{315, 222, 34}, {315, 298, 34}, {325, 222, 114}, {325, 298, 114}}},
    {"charge 800 four ticks on", [] { player.charge = 800; game.tick_count = 4; }, {{325, 222, 50}}},
    {"charge 800 eight ticks on", [] { player.charge = 800; game.tick_count = 8; }, {{325, 222, 18}}},
    {"charge 800 twelve ticks on", [] { player.charge = 800; game.tick_count = 12; }, {{325, 222, 114}}},
    {"charge 300", [] { player.charge = 300; }, {{325, 272, 50}, {325, 268, GROUND}}},
    {"charge 301", [] { player.charge = 301; }, {{325, 272, 114}}},
    {"charge 250 on side 1", [] { player.side = 1; player.charge = 250; },
     {{325, 285, 34}, {325, 277, 98}, {315, 276, 50}, {315, 274, GROUND},
      {325, 230, 17}, {315, 230, GROUND}, {315, 270, 17}}},
    {"weapons", [] {
         player.weapon_power[PRIMARY] = 3;
         player.weapon_kind[PRIMARY] = 1;
         player.weapon_power[SECONDARY] = 5;
         player.weapon_kind[SECONDARY] = 3;
     },
     {{315, 175, 50}, {315, 168, GROUND}, {325, 155, 18}, {325, 198, 18}}},
    {"weapons on side 1", [] {
         player.side = 1;
         player.weapon_power[PRIMARY] = 1;
         player.weapon_kind[PRIMARY] = 0;
         player.weapon_power[SECONDARY] = 2;
         player.weapon_kind[SECONDARY] = 2;
     },
     {{325, 195, 98}, {325, 188, GROUND}, {315, 185, 82}, {315, 178, GROUND}}},
    {"three spare ships", [] { player.lives = 3; },
     {{315, 131, 33}, {320, 131, 33}, {325, 133, 33}, {315, 121, 33}, {315, 111, 33}, {315, 101, GROUND},
      {314, 131, 1}, {313, 131, 17}, {312, 131, 1}, {311, 131, GROUND},
      {320, 127, 17}, {318, 127, 1}, {320, 136, 17}, {318, 136, 1}, {320, 117, 17}, {320, 107, 17},
      {320, 97, 17}, {319, 97, 1}}},
    // The bar reaches 100 pixels either side of the seam at full health, in
    // three frames with a light mark above and below the seam; the divider
    // breaks for it.
    {"boss at full health", [] { set_boss(1000, 1000); },
     {{220, 12, 34}, {420, 12, 34}, {320, 12, 34}, {320, 10, 34}, {320, 15, 34}, {219, 12, GROUND},
      {421, 12, GROUND}, {218, 12, 1}, {422, 12, 1}, {217, 12, 13}, {423, 12, 13}, {216, 12, 1},
      {424, 12, 1}, {215, 12, GROUND}, {425, 12, GROUND}, {300, 8, 1}, {300, 7, 13}, {300, 6, 1},
      {300, 17, 1}, {300, 18, 13}, {300, 19, 1}, {320, 6, 13}, {320, 19, 13}, {320, 9, GROUND},
      {320, 16, GROUND}, {320, 5, 17}, {319, 5, 1}, {320, 20, 17}, {321, 20, 1}, {320, 479, 17}}},
    {"boss at half health", [] { set_boss(500, 1000); }, {{270, 12, 34}, {269, 12, GROUND}, {370, 12, 34}}},
    {"boss at one percent", [] { set_boss(1, 100); },
     {{319, 12, 34}, {321, 12, 34}, {318, 12, GROUND}, {322, 12, GROUND}}},
    {"boss with nothing left", [] { set_boss(0, 100); },
     {{320, 12, 34}, {319, 12, GROUND}, {321, 12, GROUND}, {218, 12, 1}}},
};

TEST_F(StatusDisplay, DrawsEachPartAtItsPlaceInItsColours)
{
    for (const StatusCase& c : cases) {
        SetUp();
        c.set_up();
        draw_status();
        for (const Probe& p : c.probes)
            EXPECT_EQ(getpixel(display_whole, p.x, p.y), p.colour) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST_F(StatusDisplay, ScoreEndsLeftOfTheSeamAndTheDifficultysHighScoreStartsRightOfIt)
{
    DATAFILE* data = load_datafile(GFX_DATAFILE);
    ASSERT_NE(data, nullptr);
    FONT* const default_font = font;
    font = static_cast<FONT*>(data[0].dat);

    game.score = 1234;
    game.difficulty = 2;
    game.high_scores[2] = 98765;
    clear_to_color(display_whole, 0);
    draw_status();

    const OwnedBitmap expected = blank_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    textout_right_ex(expected.get(), font, "1234", 315, 25, -1, -1);
    textout_ex(expected.get(), font, "98765", 325, 25, -1, -1);
    int inked = 0;
    int different = 0;
    for (int y = 0; y < 25 + text_height(font) + 5; y++)
        for (int x = 0; x < SCREEN_WIDTH; x++) {
            if (x >= 319 && x <= 321)
                continue; // the divider
            const int colour = getpixel(expected.get(), x, y);
            inked += colour != 0;
            different += getpixel(display_whole, x, y) != colour;
        }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(different, 0);

    font = default_font;
    unload_datafile(data);
}

} // namespace
