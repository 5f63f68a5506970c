// How the prepared sprites and backdrops read to a player: the hero, each
// class of enemy and each playfield's scenery keep to a hue family of their
// own in both stage palettes, so nothing melts into what flies over it.
#include "hue_families.h"
#include "sprite_test_support.h"

#include "display/palette.h"
#include "sprites/sprite_sets.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <string>

namespace {

// The player's trim: a yellow no enemy wears.
constexpr int HERO_TRIM = palette_index(14, 12);
// The twin flapper's cells among the small enemies.
constexpr int TWIN_FLAPPER_FIRST = 15;
constexpr int TWIN_FLAPPER_LAST = 17;
// The small ship's frames, and the first of the large ship's.
constexpr int SMALL_SHIP_LAST = 10;
constexpr int LARGE_SHIP_FIRST = 21;

struct PreparedColours : ::testing::Test {
    static void SetUpTestSuite()
    {
        prepare_sprite_sets_once();
        compute_stage_palette(1, stage1);
        compute_stage_palette(2, stage2);
    }
    static PALETTE stage1, stage2;
};

PALETTE PreparedColours::stage1;
PALETTE PreparedColours::stage2;

HueCounts hues_of(std::span<RLE_SPRITE* const> sprites, const RGB* palette)
{
    HueCounts counts;
    for (const RLE_SPRITE* sprite : sprites)
        if (sprite)
            count_hues(sprite, palette, counts);
    return counts;
}

struct Group {
    std::string name;
    std::function<HueCounts(const RGB*)> hues;
};

std::vector<Group> groups()
{
    return {
        {"player ship", [](const RGB* p) { return hues_of(player_rles, p); }},
        {"small enemies", [](const RGB* p) { return hues_of(s_enemy_rles, p); }},
        {"large enemies", [](const RGB* p) { return hues_of(l_enemy_rles, p); }},
        {"left platforms", [](const RGB* p) { return hues_of(platform_rles[0], p); }},
        {"right platforms", [](const RGB* p) { return hues_of(platform_rles[1], p); }},
    };
}

TEST_F(PreparedColours, HeroEnemiesAndEachSidesScenerySpeakTheirOwnHue)
{
    for (const RGB* palette : {stage1, stage2}) {
        std::set<HueFamily> seen;
        for (const Group& group : groups()) {
            const HueFamily family = group.hues(palette).dominant_hue();
            EXPECT_TRUE(seen.insert(family).second) << group.name << " shares family " << static_cast<int>(family);
        }
    }
}

TEST_F(PreparedColours, NoEnemyOrLeftGirderIsMostlyTheHerosBlueViolet)
{
    constexpr double MOST_BLUE_VIOLET = 0.3;
    for (const Group& group : groups()) {
        if (group.name == "player ship")
            continue;
        EXPECT_LT(group.hues(stage1).share(HueFamily::BLUE_VIOLET), MOST_BLUE_VIOLET) << group.name;
    }
}

TEST_F(PreparedColours, OnlyThePlayerWearsTheTrim)
{
    std::set<int> player_indices;
    for (RLE_SPRITE* ship : player_rles)
        if (ship)
            player_indices.merge(drawn_indices(ship));
    EXPECT_TRUE(player_indices.count(HERO_TRIM));
    for (RLE_SPRITE* enemy : s_enemy_rles)
        EXPECT_FALSE(drawn_indices(enemy).count(HERO_TRIM));
    for (RLE_SPRITE* enemy : l_enemy_rles)
        EXPECT_FALSE(drawn_indices(enemy).count(HERO_TRIM));
}

TEST_F(PreparedColours, TheTwinFlapperStandsOffTheGreenGridOfStageTwo)
{
    const std::span<RLE_SPRITE* const> all(s_enemy_rles);
    const HueCounts counts =
        hues_of(all.subspan(TWIN_FLAPPER_FIRST, TWIN_FLAPPER_LAST - TWIN_FLAPPER_FIRST + 1), stage2);
    EXPECT_LT(counts.share(HueFamily::GREEN), 0.1);
}

TEST_F(PreparedColours, BothShipSizesWearTheSameFamily)
{
    const std::span<RLE_SPRITE* const> ships(player_rles);
    EXPECT_EQ(hues_of(ships.first(SMALL_SHIP_LAST + 1), stage1).dominant_hue(),
              hues_of(ships.subspan(LARGE_SHIP_FIRST), stage1).dominant_hue());
}

// Backdrops: lit, bevelled panels need a good range of shades; the second
// one keeps to the warm hues of brown and bronze.
TEST_F(PreparedColours, BackdropsAreShadedInDepthAndTheSecondStaysWarm)
{
    constexpr size_t SHADES_FOR_DEPTH = 16;
    for (BITMAP* backdrop : {left_underlay, right_underlay})
        EXPECT_GE(bitmap_indices(backdrop).size(), SHADES_FOR_DEPTH);
    HueCounts counts;
    count_hues(right_underlay, stage1, counts);
    const long hued = counts.lit() - counts.pixels[static_cast<size_t>(HueFamily::GREY)];
    const long warm = counts.pixels[static_cast<size_t>(HueFamily::RED)] +
                      counts.pixels[static_cast<size_t>(HueFamily::ORANGE)] +
                      counts.pixels[static_cast<size_t>(HueFamily::YELLOW)];
    EXPECT_GT(static_cast<double>(warm) / static_cast<double>(hued), 0.97);
}

} // namespace
