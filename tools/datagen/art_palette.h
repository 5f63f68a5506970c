#pragma once

// The game palette as the sprite sheets use it: index 16t + c is tint t of
// base colour c. Sheets hold palette indices; the ramps below run from dark
// to light and avoid the hazard tints 1 and 2 (indices 17..48), the grey
// base colours 12..15 (the shot sheets' shade markers) and the tints that
// change between the two stage palettes.
constexpr int TRANSPARENT = 0;
constexpr int INK = 1;
// Turned into INK when the game loads an outlined sheet.
constexpr int OUTLINE_MARKER = 17;

// Shade markers of the shot and explosion sheets, bright to dark; the game
// turns them into the tints of its colour schemes.
constexpr int SHADE_HOT = 12;
constexpr int SHADE_BRIGHT = 13;
constexpr int SHADE_MID = 14;
constexpr int SHADE_DIM = 15;

struct Ramp {
    const int* shades;
    int count;
};

template <int N>
constexpr Ramp ramp_of(const int (&shades)[N])
{
    return {shades, N};
}

// Every kind of thing on screen keeps to its own hue family, so that a ship
// never melts into the girders behind it and an enemy never passes for the
// player: the hero is blue-white, small enemies red, large enemies and
// bosses magenta with gold, the left playfield's scenery cool steel and the
// right one's copper. Glass and small lamps may borrow across families.

// The hero: blue-white hull, blue glass, blue-grey engines and a yellow trim
// that no enemy carries, all rimmed in a pale blue-white that the scenery
// never uses and that stands out from every backdrop, dark as they are.
inline constexpr int hero_hull_shades[] = {1, 209, 11, 223, 222, 221};
constexpr int HERO_OUTLINE = 221;
inline constexpr int hero_engine_shades[] = {1, 209, 49, 223, 61};
inline constexpr int hero_trim_shades[] = {152, 236};
constexpr int HERO_TRIM = 236;

// Small enemies: crimson armour over warm grey frames.
inline constexpr int crimson_shades[] = {1, 177, 9, 8, 184, 189};
inline constexpr int ember_shades[] = {1, 177, 161, 169, 185, 109};
inline constexpr int warm_grey_shades[] = {1, 177, 191, 190, 189};

// Large enemies and bosses: magenta plates, plum frames, gold fittings.
inline constexpr int magenta_shades[] = {1, 171, 170, 217, 140, 216, 76};
inline constexpr int plum_shades[] = {1, 144, 171, 140, 190};
inline constexpr int orchid_shades[] = {1, 137, 136, 73, 72, 77};
inline constexpr int gold_shades[] = {1, 176, 172, 108, 188, 220};

// Glass canopies and domes, borrowed by every family.
inline constexpr int glass_shades[] = {1, 113, 11, 10, 218, 125, 61};

// Scenery keeps clear of every colour an enemy bullet shows (its oranges,
// reds, greens and blues) and stays dark enough for the hero's rim to stand
// out from it; only its highlights are bright.
// Scenery of the left playfield: a dark, nearly grey steel.
inline constexpr int steel_shades[] = {1, 207, 235, 64, 60};
// Scenery of the right playfield: weathered bronze.
inline constexpr int bronze_shades[] = {1, 176, 152, 191, 110};

inline constexpr Ramp HERO_HULL = ramp_of(hero_hull_shades);
inline constexpr Ramp HERO_ENGINE = ramp_of(hero_engine_shades);
inline constexpr Ramp HERO_STRIPE = ramp_of(hero_trim_shades);
inline constexpr Ramp CRIMSON = ramp_of(crimson_shades);
inline constexpr Ramp EMBER = ramp_of(ember_shades);
inline constexpr Ramp WARM_GREY = ramp_of(warm_grey_shades);
inline constexpr Ramp MAGENTA = ramp_of(magenta_shades);
inline constexpr Ramp PLUM = ramp_of(plum_shades);
inline constexpr Ramp ORCHID = ramp_of(orchid_shades);
inline constexpr Ramp GOLD = ramp_of(gold_shades);
inline constexpr Ramp GLASS = ramp_of(glass_shades);
inline constexpr Ramp STEEL = ramp_of(steel_shades);
inline constexpr Ramp BRONZE = ramp_of(bronze_shades);

// The player's own shots: magenta and purple tints of the ink colour.
constexpr int SHOT_VIOLET = 65;
constexpr int SHOT_VIOLET_DIM = 129;

// Single colours for small details.
constexpr int LAMP_RED = 8;
constexpr int LAMP_RED_HOT = 184;
constexpr int LAMP_GREEN = 96;
constexpr int LAMP_GREEN_HOT = 237;
constexpr int LAMP_BLUE = 218;
// The scenery's lamps: teal with a pale grey heart, a hue no bullet has.
constexpr int SCENERY_LAMP = 224;
constexpr int SCENERY_LAMP_HOT = 205;
constexpr int LAMP_GOLD = 188;
constexpr int LAMP_GOLD_HOT = 189;
constexpr int SEAM = 1;
