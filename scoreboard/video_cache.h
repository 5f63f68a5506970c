#pragma once

#include "read_only_file.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The videos made so far, as ID.webm in a folder of the server's own, and
// at most `cap_bytes` of them together: the oldest made goes first. A video
// is made under another name and renamed when whole, so a file under its
// own name is always whole; anything else the folder holds when the server
// starts is a video cut short, and is removed.
class VideoCache {
public:
    // Makes the folder when missing; throws when it cannot.
    VideoCache(std::string folder, uint64_t cap_bytes);

    const std::string& folder() const { return folder_; }
    uint64_t cap_bytes() const { return cap_bytes_; }
    // "the 2048 MB this server keeps", for a video refused for its size.
    std::string cap_words() const;
    // The video of `id`, open, or nothing when it has none.
    std::shared_ptr<const ReadOnlyFile> open(int64_t id);
    // Where the video of `id` is written while it is made.
    std::string unfinished_path(int64_t id) const;
    // Puts the video made at unfinished_path(id) under its own name, making
    // room by removing the oldest; one larger than the cap is removed
    // instead, and that is the problem returned.
    std::optional<std::string> keep(int64_t id);
    // Removes whatever a video of `id` cut short left behind.
    void discard(int64_t id);

    struct Figures {
        uint64_t bytes = 0;
        size_t files = 0;
    };
    Figures figures();

private:
    struct Kept {
        int64_t id;
        uint64_t bytes;
    };

    std::string path_of(int64_t id) const;
    void remove_oldest();

    const std::string folder_;
    const uint64_t cap_bytes_;
    std::mutex mutex_;
    // Oldest first.
    std::deque<Kept> kept_;
    uint64_t bytes_ = 0;
};

// The page's and the server's name of an entry's video: /games/ID.webm.
std::string video_path(int64_t id);
// The id in a video's path, or nothing when the path names no video.
std::optional<int64_t> video_id(std::string_view path);
