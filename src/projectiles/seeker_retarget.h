#pragma once

// Every seeker of `side` that was chasing enemy `slot` loses its target and
// at once looks for the nearest enemy left on that side. Called whenever an
// enemy's slot is freed.
void retarget_seekers_of(int side, int slot);
