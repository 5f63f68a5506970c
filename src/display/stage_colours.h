#pragma once

// The colours a stage is drawn in: what its looks row gives and its palette
// is computed from. Base colours and tints are laid out in the palette as
// palette.h says.
constexpr int BASE_COLOUR_COUNT = 16;
constexpr int TINT_COUNT = 14;

// 6-bit colour components.
struct Rgb {
    int r, g, b;
};

// A stage's base colours 1..16 and what each tint adds to them.
struct StageColours {
    Rgb base[BASE_COLOUR_COUNT];
    Rgb tint_offset[TINT_COUNT];
};
