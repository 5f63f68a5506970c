#pragma once

#include <string>

// Copies a SQLite store, which a server may be writing at the same time,
// into a new file `to` as it stood at one moment; throws with the reason
// when it cannot. Restoring is starting a server on the copy.
void back_up_sqlite(const std::string& from, const std::string& to);
