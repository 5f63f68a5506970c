#include "replay/replay_viewer_keys.h"

namespace {

constexpr int FAST_TICKS = 4;

// True on the first timer tick a key is held.
bool pressed(bool held, bool& was_held)
{
    const bool first = held && !was_held;
    was_held = held;
    return first;
}

} // namespace

int viewer_ticks(ReplayViewerKeys& viewer, bool space_held, bool fast_held, bool step_held)
{
    if (pressed(space_held, viewer.space_was_held))
        viewer.paused = !viewer.paused;
    const bool step = pressed(step_held, viewer.step_was_held);
    if (viewer.paused)
        return step ? 1 : 0;
    return fast_held ? FAST_TICKS : 1;
}
