#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Replaces the file at `path` by `contents`, or says why it could not. The
// new contents are written to a temporary file beside the old one, flushed
// to the disk and only then renamed over it, so the path always holds either
// the whole old file or the whole new one, whatever happens meanwhile. A
// file nobody may write (no write permission: how a player keeps a file as
// it is) is left alone, and so is everything when the temporary file cannot
// be written in full. A link is followed: the file it names is replaced.
//
// Every replacement holds the lock of the file's folder, so two copies of
// the game never write one file at once, and clears the temporary files of
// that name that a save killed half way left behind.
std::optional<std::string> replace_file(const std::string& path, const std::string& contents);

// The same for a change to the file: `change` makes the new contents from
// the old (empty when there is no file yet), read and replaced under one
// hold of the lock, so that a change another copy of the game saved
// meanwhile is kept. Only a plain file of at most `max_bytes` is read, and
// a change that would make it larger is refused, the old file kept.
std::optional<std::string> change_file(const std::string& path, uint64_t max_bytes,
                                       const std::function<std::string(const std::string&)>& change);

// A new empty file beside `path`, named as the temporary files above are,
// with the permissions a new file gets: for a file written in pieces and
// renamed over `path` only when whole. Gives its name in `created`, or says
// why it could not be made.
std::optional<std::string> create_file_beside(const std::string& path, std::string& created);
