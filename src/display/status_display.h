#pragma once

// The strip over the seam between the playfields: charge and weapon gauges,
// spare ships, the divider, score and high score. Drawn across the whole
// screen after the ship's hit test, so nothing in it can hurt the ship.
void draw_status();
