#pragma once

#include "player/held_actions.h"

// What the controls act on in one tick: the game actions held and whether
// Esc is. They read it once, at the start of their step, so the tick acts
// on one moment of the keyboard, and that moment is what a replay keeps.
struct ControlKeys {
    HeldActions held = 0;
    bool escape = false;
};

// The one road from the keyboard to the controls. A game records what
// passes here, and a replay feeds its recorded ticks in instead.
using ControlSource = ControlKeys (*)();
extern ControlSource control_source;

// What the controls read on the latest tick.
extern ControlKeys last_control_keys;

// The library's key array read through the key bindings: where every game
// takes its keys from.
ControlKeys keyboard_control_keys();
