#pragma once

// The game's version as its replays name it: the project's version, when it
// has one, and a fingerprint of the sources that make the game's course.
// Written at build time.
extern const char* const game_version;
