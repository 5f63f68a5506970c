#pragma once

#include <allegro.h>

#include <set>

// What a sprite draws, as a bitmap of its own size cleared to 0 first.
// The caller destroys it.
BITMAP* render_sprite(const RLE_SPRITE* sprite);
// Every index a sprite draws other than 0.
std::set<int> drawn_indices(const RLE_SPRITE* sprite);
std::set<int> bitmap_indices(BITMAP* bitmap);
bool same_pixels(BITMAP* a, BITMAP* b);
// Prepares the graphics, every sprite set included, once for the whole test
// program, as the game does once per run.
void prepare_sprite_sets_once();
