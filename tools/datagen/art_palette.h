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

// Bluish steel, warm red armour, green plating, deep blue, gold and violet.
inline constexpr int steel_shades[] = {1, 209, 11, 223, 222, 221};
inline constexpr int armour_shades[] = {1, 177, 9, 8, 184, 189};
inline constexpr int plating_shades[] = {1, 145, 16, 240, 93, 237};
inline constexpr int glass_shades[] = {1, 113, 11, 10, 218, 125, 61};
inline constexpr int gold_shades[] = {1, 177, 172, 108, 188, 189};
inline constexpr int violet_shades[] = {1, 129, 65, 138, 141, 77};
inline constexpr int gunmetal_shades[] = {1, 209, 49, 223, 61};

inline constexpr Ramp STEEL = ramp_of(steel_shades);
inline constexpr Ramp ARMOUR = ramp_of(armour_shades);
inline constexpr Ramp PLATING = ramp_of(plating_shades);
inline constexpr Ramp GLASS = ramp_of(glass_shades);
inline constexpr Ramp GOLD = ramp_of(gold_shades);
inline constexpr Ramp VIOLET = ramp_of(violet_shades);
inline constexpr Ramp GUNMETAL = ramp_of(gunmetal_shades);

// Single colours for small details.
constexpr int LAMP_RED = 8;
constexpr int LAMP_RED_HOT = 184;
constexpr int LAMP_GREEN = 96;
constexpr int LAMP_BLUE = 218;
constexpr int LAMP_GOLD = 188;
constexpr int SEAM = 1;
