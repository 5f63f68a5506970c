#pragma once

// The ship's two weapons that strike at once and have no shot of their own:
// the primary beam, two columns straight up from the twin guns in the ship's
// own playfield, and the secondary lightning, one column up from the ship in
// the other playfield. Each damages every enemy whose box reaches into its
// column above the guns, however high up.

// One tick of the held beam.
void run_beam();
// The one strike of a lightning shot, with its bolt up to the top edge.
void strike_lightning();
