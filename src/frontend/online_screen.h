#pragma once

// ONLINE SCORES: the score server's top ten of a difficulty, fetched in the
// background, with any entry's game watched in the replay viewer. Returns
// on Esc, or at once when the close button was pressed.
void online_scores_screen();
