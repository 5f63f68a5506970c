#pragma once

// The flower cruisers turn through frames prepared at start-up, one set per
// type: their behaviour counts through as many frames as the set holds.

enum FlowerSet {
    FLOWER_TRIDENT,
    FLOWER_STARBURST,
    FLOWER_QUAD_GUN,
    FLOWER_SCATTERER,
    FLOWER_CURLER,
    FLOWER_SETS,
};

constexpr int MAX_FLOWER_FRAMES = 32;
constexpr int flower_frame_counts[FLOWER_SETS] = {16, 20, 20, 20, 32};
