#pragma once

// The ship small in its own playfield and large in the other, banking, with
// its flames, the primary beam, the secondary lightning and the sparks of a
// protected ship. Runs on every tick, before the hit test reads the frame.
void draw_player();

// The entries of the ship sprites drawn for the current tilt and swap:
// small in the ship's own playfield, large in the other.
struct ShipFrames {
    int small, large;
};
ShipFrames ship_frames();
