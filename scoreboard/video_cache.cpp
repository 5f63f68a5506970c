/*
 * Keeps finished videos in one folder as ID.webm, listed in kept_ oldest first with bytes_ as
 * their sum, which stays within cap_bytes_. The constructor rebuilds that list from the folder by
 * write time and deletes files of any other name; keep() moves a finished .part file into place,
 * evicting from the front, and open() serves only ids in kept_. mutex_ guards kept_ and bytes_;
 * discard() and the path helpers touch only the disk.
 */
#include "video_cache.h"

#include "online/score_protocol.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view VIDEO_ENDING = ".webm";
// What the renderer writes to, and what the writer itself makes beside it.
constexpr std::string_view UNFINISHED_ENDING = ".part";
// Ids are whole numbers of at most this many digits, as the store's are.
constexpr size_t MOST_ID_DIGITS = 18;

std::optional<int64_t> id_of(std::string_view name)
{
    if (!name.ends_with(VIDEO_ENDING))
        return std::nullopt;
    name.remove_suffix(VIDEO_ENDING.size());
    // One to 18 digits with no leading zero, so the id fits int64_t and has one spelling:
    // "42.webm" gives 42, while "042.webm" and "42.webm.part" give nothing.
    if (name.empty() || name.size() > MOST_ID_DIGITS || name.front() == '0' ||
        name.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int64_t id = 0;
    for (const char digit : name)
        id = id * 10 + (digit - '0');
    return id;
}

} // namespace

std::string video_path(int64_t id)
{
    return score_protocol::REPLAYS_FOLDER + std::to_string(id) + std::string(VIDEO_ENDING);
}

std::optional<int64_t> video_id(std::string_view path)
{
    const std::string_view folder = score_protocol::REPLAYS_FOLDER;
    if (!path.starts_with(folder))
        return std::nullopt;
    // The folder prefix is cut off and the rest must be a video name, so the folder followed by
    // "42.webm" gives 42.
    return id_of(path.substr(folder.size()));
}

VideoCache::VideoCache(std::string folder, uint64_t cap_bytes) : folder_(std::move(folder)), cap_bytes_(cap_bytes)
{
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error)
        throw std::runtime_error("cannot make the video folder " + folder_ + ": " + error.message());
    struct Found {
        fs::file_time_type made;
        Kept kept;
    };
    std::vector<Found> found;
    std::error_code listing;
    // An error while listing ends the loop and throws below; errors about single entries are
    // ignored.
    for (fs::directory_iterator entry(folder_, listing), end; !listing && entry != end; entry.increment(listing)) {
        std::error_code ignored;
        if (!entry->is_regular_file(ignored))
            continue;
        const std::optional<int64_t> id = id_of(entry->path().filename().string());
        // Names that are no id, such as a .part left unfinished, are deleted; directories are
        // skipped.
        if (!id)
            fs::remove(entry->path(), ignored);
        else
            found.push_back({entry->last_write_time(ignored), {*id, entry->file_size(ignored)}});
    }
    if (listing)
        throw std::runtime_error("cannot read the video folder " + folder_ + ": " + listing.message());
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.made < b.made; });
    for (const Found& video : found) {
        kept_.push_back(video.kept);
        bytes_ += video.kept.bytes;
    }
    // A cap lowered since the last start.
    while (bytes_ > cap_bytes_)
        remove_oldest();
}

std::string VideoCache::path_of(int64_t id) const
{
    return (fs::path(folder_) / (std::to_string(id) + std::string(VIDEO_ENDING))).string();
}

std::string VideoCache::unfinished_path(int64_t id) const
{
    return path_of(id) + std::string(UNFINISHED_ENDING);
}

std::shared_ptr<const ReadOnlyFile> VideoCache::open(int64_t id)
{
    const std::lock_guard lock(mutex_);
    if (std::none_of(kept_.begin(), kept_.end(), [id](const Kept& kept) { return kept.id == id; }))
        return nullptr;
    // The check and the open share the lock, so keep() cannot remove this video between them.
    return ReadOnlyFile::open(path_of(id));
}

void VideoCache::remove_oldest()
{
    std::error_code ignored;
    // Callers make sure kept_ is not empty; a failed removal still takes the video out of the
    // count.
    fs::remove(path_of(kept_.front().id), ignored);
    bytes_ -= kept_.front().bytes;
    kept_.pop_front();
}

std::string VideoCache::cap_words() const
{
    // Whole mebibytes rounded down: a cap of 2147483648 bytes reads as 2048.
    return "the " + std::to_string(cap_bytes_ >> 20) + " MB this server keeps";
}

std::optional<std::string> VideoCache::keep(int64_t id)
{
    std::error_code error;
    const uint64_t bytes = fs::file_size(unfinished_path(id), error);
    if (error) {
        discard(id);
        return "the finished video is missing: " + error.message();
    }
    if (bytes > cap_bytes_) {
        discard(id);
        return "the video's " + std::to_string(bytes >> 20) + " MB are more than " + cap_words();
    }
    const std::lock_guard lock(mutex_);
    // The video is no larger than the cap, so this stops at the latest with kept_ empty: with a
    // 2048 MB cap, 1900 kept and 300 new, the oldest go until at most 1748 remain.
    while (!kept_.empty() && bytes_ + bytes > cap_bytes_)
        remove_oldest();
    fs::rename(unfinished_path(id), path_of(id), error);
    if (error) {
        discard(id);
        return "cannot put the video in place: " + error.message();
    }
    kept_.push_back({id, bytes});
    bytes_ += bytes;
    return std::nullopt;
}

void VideoCache::discard(int64_t id)
{
    const std::string unfinished = fs::path(unfinished_path(id)).filename().string();
    std::error_code error;
    // The prefix takes the .part file and whatever the writer made beside it under that name;
    // "7.webm.part" does not match "70.webm.part".
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error))
        if (entry.path().filename().string().starts_with(unfinished))
            fs::remove(entry.path(), error);
}

VideoCache::Figures VideoCache::figures()
{
    const std::lock_guard lock(mutex_);
    return {bytes_, kept_.size()};
}
