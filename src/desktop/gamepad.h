#pragma once

// The first pad, read through the library's joystick state (`joy[]`), which
// the tests fill in by hand. The pad only ever stands in for keys: in play
// the control source adds it to the held actions the keys give, so a replay
// keeps it as keys.

// Installs the library's joystick driver; a machine without a pad plays
// with the keyboard alone.
void start_gamepad();

struct PadState {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool fire = false;
    bool charge = false;
    bool swap = false;
    bool autofire = false;
    bool pause = false;

    bool any() const { return left || right || up || down || fire || charge || swap || autofire || pause; }
};

// The pad as it is now: the left stick past its dead zone, or the d-pad,
// and the buttons of the pad settings. All clear without a pad.
PadState read_pad();
bool pad_pause_held();
