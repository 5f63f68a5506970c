#include "core/file_replacement.h"

#include "core/plain_file.h"

#include <cerrno>
#include <chrono>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string system_error(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

bool may_write(const std::string& path, const struct stat& status)
{
    // The superuser passes any access test, so the permission bits decide
    // for them as they do for everybody else.
    constexpr mode_t ANY_WRITE = S_IWUSR | S_IWGRP | S_IWOTH;
    return (status.st_mode & ANY_WRITE) != 0 && access(path.c_str(), W_OK) == 0;
}

// What a new file gets: read and write as the user's file mask allows.
mode_t new_file_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool write_all(int fd, const std::string& contents)
{
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// What mkstemp puts after the name and its dot.
constexpr std::string_view TEMPORARY_SUFFIX = "XXXXXX";
// Another copy of the game holds the lock for a save of a few milliseconds;
// one that holds it longer is stuck, and the save says so.
constexpr auto LONGEST_LOCK_WAIT = std::chrono::seconds(2);
constexpr auto LOCK_RETRY = std::chrono::milliseconds(10);

std::string directory_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename itself reaches the disk with the directory.
void flush_directory(const std::string& directory)
{
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

// The folder's lock, held while its object lives. A folder that cannot be
// locked (no permission to read it, a file system without locks) is written
// without; only a lock held by another for too long stops the save.
class FolderLock {
public:
    explicit FolderLock(const std::string& directory)
        : fd_(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ < 0)
            return;
        const auto give_up = std::chrono::steady_clock::now() + LONGEST_LOCK_WAIT;
        while (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            if (std::chrono::steady_clock::now() > give_up) {
                held_by_another_ = true;
                return;
            }
            std::this_thread::sleep_for(LOCK_RETRY);
        }
    }
    ~FolderLock()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held_by_another() const { return held_by_another_; }

private:
    int fd_;
    bool held_by_another_ = false;
};

bool temporary_name_of(std::string_view name, std::string_view base)
{
    if (name.size() != base.size() + 1 + TEMPORARY_SUFFIX.size() || !name.starts_with(base) ||
        name[base.size()] != '.')
        return false;
    for (const char c : name.substr(base.size() + 1))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// With the lock held no save is under way, so a temporary file of the
// target's name is what a killed save left.
void clear_stale_temporaries(const std::string& target)
{
    const std::string directory = directory_of(target);
    const std::string base = target.substr(target.rfind('/') + 1);
    DIR* folder = opendir(directory.c_str());
    if (!folder)
        return;
    while (const dirent* entry = readdir(folder)) {
        if (!temporary_name_of(entry->d_name, base))
            continue;
        const std::string path = directory + "/" + entry->d_name;
        struct stat status {};
        if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            unlink(path.c_str());
    }
    closedir(folder);
}

// The file a path names, its links followed.
std::string resolved_target(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Writes the temporary file in full; on failure nothing of it is left.
std::optional<std::string> write_temporary(const std::string& temporary, int fd, mode_t mode,
                                           const std::string& contents)
{
    std::optional<std::string> problem;
    if (fchmod(fd, mode) != 0)
        problem = system_error("cannot set the permissions of a temporary file");
    else if (!write_all(fd, contents))
        problem = system_error("cannot write a temporary file");
    else if (fsync(fd) != 0)
        problem = system_error("cannot flush a temporary file to the disk");
    if (close(fd) != 0 && !problem)
        problem = system_error("cannot write a temporary file");
    if (problem)
        unlink(temporary.c_str());
    return problem;
}

std::optional<std::string> replace_locked(const std::string& target, const std::string& contents)
{
    clear_stale_temporaries(target);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return "it is not a plain file";
    if (exists && !may_write(target, old))
        return "it is read-only";

    std::string temporary = target + "." + std::string(TEMPORARY_SUFFIX);
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return system_error("cannot create a temporary file beside it");
    const mode_t mode = exists ? old.st_mode & 07777 : new_file_mode();
    if (std::optional<std::string> problem = write_temporary(temporary, fd, mode, contents))
        return problem;
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string problem = system_error("cannot rename the temporary file over it");
        unlink(temporary.c_str());
        return problem;
    }
    flush_directory(directory_of(target));
    return std::nullopt;
}

const char* const LOCKED = "another program has held its folder's lock for over two seconds";

} // namespace

std::optional<std::string> replace_file(const std::string& path, const std::string& contents)
{
    const std::string target = resolved_target(path);
    const FolderLock lock(directory_of(target));
    if (lock.held_by_another())
        return LOCKED;
    return replace_locked(target, contents);
}

std::optional<std::string> change_file(const std::string& path, uint64_t max_bytes,
                                       const std::function<std::string(const std::string&)>& change)
{
    const std::string target = resolved_target(path);
    const FolderLock lock(directory_of(target));
    if (lock.held_by_another())
        return LOCKED;
    const PlainFileBytes old = read_plain_file(target, max_bytes);
    if (!old.bytes && !old.missing)
        return old.problem;
    // A file past the limit would never be read again: better the old one.
    const std::string changed = change(old.bytes.value_or(""));
    if (changed.size() > max_bytes)
        return "it would grow past the " + std::to_string(max_bytes) + " bytes such a file may have";
    return replace_locked(target, changed);
}

std::optional<std::string> create_file_beside(const std::string& path, std::string& created)
{
    std::string temporary = path + "." + std::string(TEMPORARY_SUFFIX);
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return system_error("cannot create a file beside it");
    const bool permitted = fchmod(fd, new_file_mode()) == 0;
    const std::string problem = permitted ? "" : system_error("cannot set the permissions of a file beside it");
    close(fd);
    if (!permitted) {
        unlink(temporary.c_str());
        return problem;
    }
    created = temporary;
    return std::nullopt;
}
