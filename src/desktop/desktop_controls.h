#pragma once

// The controls around the game rather than in it: pausing, and the pad's
// buttons. None of them is part of a game's course, so they live apart from
// the game's key bindings, which the state checksum and the replays cover.
struct DesktopControls {
    int key_pause;  // library scancode
    int joy_fire;   // pad button numbers, from 0
    int joy_charge;
    int joy_switch;
    int joy_autofire;
    int joy_pause;
};

extern const DesktopControls default_desktop_controls;
extern DesktopControls desktop_controls;
