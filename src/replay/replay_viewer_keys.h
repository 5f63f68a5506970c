#pragma once

// The keys of the replay viewer. They steer only how fast the kept game is
// played to the screen: the game itself reads its recorded actions, so no
// key of the viewer ever reaches it.
struct ReplayViewerKeys {
    bool paused = false;
    bool space_was_held = false;
    bool step_was_held = false;
};

// Space pauses and resumes, Right held plays four ticks for one, and '.'
// plays a single tick while paused. Returns how many ticks of the game to
// play on this timer tick, given the keys held now.
int viewer_ticks(ReplayViewerKeys& viewer, bool space_held, bool fast_held, bool step_held);
