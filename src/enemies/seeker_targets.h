#pragma once

// The nearest live enemy of the side becomes the seeker's target; with none
// left the target stays as it was.
void seeker_find_target(int side, int slot);

// Every seeker of `side` that was chasing enemy `slot` loses its target and
// at once looks for the nearest enemy left on that side. Called whenever an
// enemy's slot is freed.
void retarget_seekers_of(int side, int slot);
