#pragma once

// Takes every capsule within 18 pixels of the ship on both axes.
void collect_pickups();
