#pragma once

// The sound device as the player meets it: the library's own complaints
// kept off the terminal, and one line of ours when there is nothing to hear.

// ALSA prints a line for every step of its configuration that fails (nine
// on a machine without a sound card); once its library is loaded, which the
// library's start-up does, those lines are dropped. Call before the sound
// driver starts.
void quiet_sound_system_errors();

// Says on standard error, in one line, that the game will not be heard and
// why, when the driver did not start or started the silent driver.
void report_missing_sound(bool driver_started);
