#pragma once

#include "core/game_state.h"
#include "display/stage_colours.h"

// What sets the stages apart on screen, a row a stage: a new stage's look
// is one row here (with its backdrop's functions, if it brings a new one).
struct StageLooks {
    // Shown under "S T A G E   n" as the stage starts.
    const char* name;
    StageColours colours;
    // One tick of the backdrop's movement, and its drawing.
    void (*scroll_backdrop)();
    void (*draw_backdrop)();
    // Whether the platform's tiles lie over the backdrop.
    bool shows_tiles;
};

extern const StageLooks stage_looks[STAGE_COUNT];

inline const StageLooks& looks_of_stage(int stage)
{
    return stage_looks[stage_row(stage)];
}
