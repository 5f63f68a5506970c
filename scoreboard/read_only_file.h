#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>

// A file held open for reading. What is being sent from it stays readable
// when the file is removed meanwhile, as the video cache removes its oldest.
// Closed with its last owner.
class ReadOnlyFile {
public:
    // Nothing when it cannot be opened.
    static std::shared_ptr<const ReadOnlyFile> open(const std::string& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    uint64_t size() const { return size_; }
    // Up to `most` bytes from `offset` into `into`: how many, 0 past the
    // end, -1 when the read fails.
    ssize_t read_at(uint64_t offset, char* into, size_t most) const;

private:
    ReadOnlyFile(int descriptor, uint64_t size) : descriptor_(descriptor), size_(size) {}

    const int descriptor_;
    const uint64_t size_;
};
