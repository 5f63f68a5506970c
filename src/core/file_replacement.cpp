#include "core/file_replacement.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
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

} // namespace

std::optional<std::string> replace_file(const std::string& path, const std::string& contents)
{
    std::string target = path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved))
        target = resolved;

    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return "it is not a plain file";
    if (exists && !may_write(target, old))
        return "it is read-only";

    std::string temporary = target + ".XXXXXX";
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
