#pragma once

// The game actions held on one tick, as a bit per action in the storage
// order of the key bindings.
using HeldActions = unsigned;

enum HeldAction : HeldActions {
    HOLD_LEFT = 1u << 0,
    HOLD_RIGHT = 1u << 1,
    HOLD_UP = 1u << 2,
    HOLD_DOWN = 1u << 3,
    HOLD_FIRE = 1u << 4,
    HOLD_SWITCH = 1u << 5,
    HOLD_CHARGE = 1u << 6,
    HOLD_AUTOFIRE = 1u << 7,
};

// One tick of input: what is held, and whether the tick's frame may be
// shown. Drawing draws from the game's random sequence, so which frames
// were shown is as much part of a game as the keys.
struct TickInput {
    HeldActions held = 0;
    bool shown = true;

    bool operator==(const TickInput&) const = default;
};
