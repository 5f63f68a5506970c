#pragma once

#include "core/player_state.h"
#include "projectiles/clouds.h"

#include <cstdlib>

// Where the ship's guns sit. The twin guns stand 5 pixels either side of
// the centre and close in while the ship banks; the wide guns, which fire
// the angled side shots, open out instead.

inline int bank_offset()
{
    return std::abs(player.tilt * 40);
}

inline int left_gun_x()
{
    return player.x - 5000 + bank_offset();
}

inline int right_gun_x()
{
    return player.x + 5000 - bank_offset();
}

inline int left_wide_gun_x()
{
    return player.x - (5000 + bank_offset());
}

inline int right_wide_gun_x()
{
    return player.x + 5000 + bank_offset();
}

// The flash at a gun's muzzle.
inline void muzzle_puff(int side, int variant, int x, int y, int life)
{
    create_cloud(side, CL_BURST, variant, x, y, 0, 0, life);
}
