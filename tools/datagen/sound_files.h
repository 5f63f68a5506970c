#pragma once

// Synthesises every effect into wavs/ and every ambience sample into
// wavs/ambi/ under `run_directory`, as 16-bit mono wave files.
void write_sound_files(const char* run_directory);
