#pragma once

struct TickResult {
    bool keep_running;
    // The tick moved to the next stage: it draws nothing, and the ticks that
    // piled up meanwhile are to be dropped.
    bool stage_transition;
};

// One logic step of a game in the fixed order of its steps, the message
// countdowns and the stage transition included. The game loop and the
// headless simulator both run the game through this function alone.
TickResult game_tick();
