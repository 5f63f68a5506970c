#pragma once

#include <optional>
#include <string>

// Replaces the file at `path` by `contents`, or says why it could not. The
// new contents are written to a temporary file beside the old one, flushed
// to the disk and only then renamed over it, so the path always holds either
// the whole old file or the whole new one, whatever happens meanwhile. A
// file nobody may write (no write permission: how a player keeps a file as
// it is) is left alone, and so is everything when the temporary file cannot
// be written in full. A link is followed: the file it names is replaced.
std::optional<std::string> replace_file(const std::string& path, const std::string& contents);
