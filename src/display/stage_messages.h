#pragma once

// The centred texts of the stage intro, stage complete and game over, each
// shown while its countdown runs.
void draw_stage_messages();
