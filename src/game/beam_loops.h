#pragma once

// Starts and stops the looping enemy and player beam sounds from their
// flags; runs once per tick of a game, before the controls and the enemy
// bullets, so each loop follows its flags one tick later.
void run_beam_loops();
// Silences both beam loops, for a game that ends or a stage that starts while
// a beam still sounds.
void stop_beam_loops();
