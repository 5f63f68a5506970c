#pragma once

#include <optional>
#include <string>

// Why the file at `path` is not a whole datafile of the library whose first
// object is a font, or nothing when it is one. The file must be plain (not
// packed as a whole), so that every object's size can be checked against
// the file before the library reads it: a file cut short or grown longer is
// damaged.
std::optional<std::string> font_datafile_problem(const char* path);
