/*
 * Holds a descriptor of a regular file together with its size, both taken at open. Reads use pread
 * at explicit offsets, so they share no file position.
 */
#include "read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::shared_ptr<const ReadOnlyFile> ReadOnlyFile::open(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat facts {};
    // Directories and other non-regular files are refused, and their descriptor is closed so it is
    // not leaked.
    if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        close(descriptor);
        return nullptr;
    }
    // The size is fixed here; later growth of the file is not seen.
    return std::shared_ptr<const ReadOnlyFile>(new ReadOnlyFile(descriptor, static_cast<uint64_t>(facts.st_size)));
}

ReadOnlyFile::~ReadOnlyFile()
{
    close(descriptor_);
}

ssize_t ReadOnlyFile::read_at(uint64_t offset, char* into, size_t most) const
{
    ssize_t got = 0;
    // Retried when a signal interrupts the read before any data arrives.
    do
        got = pread(descriptor_, into, most, static_cast<off_t>(offset));
    while (got < 0 && errno == EINTR);
    return got;
}
