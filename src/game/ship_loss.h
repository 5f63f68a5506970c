#pragma once

// The ship is hit (the hit test found a hazard on side `hit_side`): it
// explodes in both playfields, then a spare ship flies in, or the game-over
// countdown starts.
void ship_lost(int hit_side);
