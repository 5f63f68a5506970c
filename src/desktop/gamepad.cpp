#include "desktop/gamepad.h"

#include "desktop/desktop_controls.h"

#include <allegro.h>

namespace {

// Half of a stick's travel: a worn stick resting off centre moves nothing.
constexpr int DEAD_ZONE = 64;
constexpr int LEFT_STICK = 0;
constexpr int X_AXIS = 0;
constexpr int Y_AXIS = 1;

bool button_held(const JOYSTICK_INFO& pad, int button)
{
    return button >= 0 && button < pad.num_buttons && pad.button[button].b;
}

// Adds a stick's direction past the dead zone to `state`.
void add_stick(const JOYSTICK_STICK_INFO& stick, PadState& state)
{
    if (stick.num_axis > X_AXIS) {
        state.left |= stick.axis[X_AXIS].pos < -DEAD_ZONE;
        state.right |= stick.axis[X_AXIS].pos > DEAD_ZONE;
    }
    if (stick.num_axis > Y_AXIS) {
        state.up |= stick.axis[Y_AXIS].pos < -DEAD_ZONE;
        state.down |= stick.axis[Y_AXIS].pos > DEAD_ZONE;
    }
}

} // namespace

void start_gamepad()
{
    // Without a pad the driver fails to find one: no error, no pad.
    if (install_joystick(JOY_TYPE_AUTODETECT) != 0)
        num_joysticks = 0;
}

PadState read_pad()
{
    PadState state;
    if (num_joysticks < 1)
        return state;
    poll_joystick();
    const JOYSTICK_INFO& pad = joy[0];
    // The left stick comes first and the d-pad's pair of axes last; the
    // ones between (triggers, the right stick) rest off centre on some pads.
    if (pad.num_sticks > LEFT_STICK)
        add_stick(pad.stick[LEFT_STICK], state);
    if (pad.num_sticks > LEFT_STICK + 1)
        add_stick(pad.stick[pad.num_sticks - 1], state);
    state.fire = button_held(pad, desktop_controls.joy_fire);
    state.charge = button_held(pad, desktop_controls.joy_charge);
    state.swap = button_held(pad, desktop_controls.joy_switch);
    state.autofire = button_held(pad, desktop_controls.joy_autofire);
    state.pause = button_held(pad, desktop_controls.joy_pause);
    return state;
}

bool pad_pause_held()
{
    return read_pad().pause;
}
