#pragma once

// Draws every weapon capsule as the spinning emblem of its kind,
// translucently and after the ship's hit test.
void draw_pickups();
