#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The replay file's words, little-endian throughout: fixed-size numbers,
// counts in unsigned LEB128 (seven bits a byte) and texts of up to 255
// bytes after their length.

class ByteWriter {
public:
    void u8(uint32_t value) { bytes_.push_back(static_cast<char>(value & 0xFFu)); }
    void u16(uint32_t value) { little_endian(value, 2); }
    void u32(uint32_t value) { little_endian(value, 4); }
    void u64(uint64_t value) { little_endian(value, 8); }
    void i32(int value) { u32(static_cast<uint32_t>(value)); }
    void count(uint32_t value);
    void text(std::string_view value);
    std::string& bytes() { return bytes_; }

private:
    void little_endian(uint64_t value, int size);

    std::string bytes_;
};

// Every read checks that the bytes are there first; after a failed read
// `ok()` stays false and every later read gives 0.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    uint64_t left() const { return bytes_.size() - position_; }

    uint32_t u8() { return static_cast<uint32_t>(little_endian(1)); }
    uint32_t u16() { return static_cast<uint32_t>(little_endian(2)); }
    uint32_t u32() { return static_cast<uint32_t>(little_endian(4)); }
    uint64_t u64() { return little_endian(8); }
    int i32() { return static_cast<int>(u32()); }
    uint32_t count();
    std::string text();

private:
    uint32_t fail();
    uint64_t little_endian(int size);

    std::string_view bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};
