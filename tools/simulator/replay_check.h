#pragma once

#include <string>

// `vt_simulator --replay FILE`: plays a replay headless, as fast as it can,
// checking the state against every checksum it recorded, and prints a JSON
// summary. Returns 0 when every checksum matched, 1 when the game left the
// recorded course (the first tick found to differ goes to standard error),
// 2 when the file is refused.
int check_replay(const std::string& path);
