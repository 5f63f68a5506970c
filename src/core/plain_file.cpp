/*
 * Reads outside files only when they are regular files, through one open-and-check step shared by
 * both callers. open_plain opens the file without blocking and checks it with fstat before
 * anything is read. open_plain_file then wraps the descriptor in a FILE, while read_plain_file
 * reads it whole into a string under a byte limit. A failure comes back as a problem text, and
 * missing is set only when the open failed with ENOENT.
 */
#include "core/plain_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a result with no bytes; missing is false unless the caller passes it.
PlainFileBytes unread(std::string problem, bool missing = false)
{
    return {std::nullopt, std::move(problem), missing};
}

std::string byte_limit(uint64_t max_bytes)
{
    return "it is larger than the " + std::to_string(max_bytes) + " bytes such a file may have";
}

// A descriptor of a plain file, or -1 and why not.
struct Opened {
    int fd = -1;
    uint64_t size = 0;
    std::string problem;
    bool missing = false;
};

Opened open_plain(const std::string& path)
{
    // Opening a pipe without O_NONBLOCK waits for a writer; whatever it is,
    // it is looked at before a byte is read.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {-1, 0, std::string("it cannot be opened: ") + std::strerror(errno), errno == ENOENT};
    struct stat status {};
    // A directory, pipe or device is closed and refused here, so no read ever waits on it.
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return {-1, 0, "it is not a plain file", false};
    }
    return {fd, static_cast<uint64_t>(status.st_size), "", false};
}

} // namespace

PlainFileOpening open_plain_file(const std::string& path)
{
    const Opened opened = open_plain(path);
    if (opened.fd < 0)
        return {nullptr, opened.problem, opened.missing};
    // When fdopen fails, the descriptor is closed here, because no FILE owns it yet.
    FILE* file = fdopen(opened.fd, "rb");
    if (!file) {
        const std::string problem = std::string("it cannot be opened: ") + std::strerror(errno);
        close(opened.fd);
        return {nullptr, problem, false};
    }
    return {file, "", false, opened.size};
}

PlainFileBytes read_plain_file(const std::string& path, uint64_t max_bytes)
{
    const Opened opened = open_plain(path);
    if (opened.fd < 0)
        return unread(opened.problem, opened.missing);
    const int fd = opened.fd;
    // The size from fstat is checked first, so a file that is already too large is refused before
    // a byte is read.
    if (opened.size > max_bytes) {
        close(fd);
        return unread(byte_limit(max_bytes));
    }
    // A file that grows while it is read is still cut off at the limit.
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const std::string problem = std::string("it cannot be read: ") + std::strerror(errno);
            close(fd);
            return unread(problem);
        }
        if (n == 0)
            break;
        // For example, with a 100-byte limit, 64 bytes held and 40 more read make 104, so the file
        // is refused.
        if (bytes.size() + static_cast<uint64_t>(n) > max_bytes) {
            close(fd);
            return unread(byte_limit(max_bytes));
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return {std::move(bytes), "", false};
}
