/*
 * Encodes and decodes the replay file's words. ByteWriter appends to an owned byte string.
 * ByteReader walks a borrowed view with a position and an ok flag that, once false, stays false.
 * Fixed-size numbers go through little_endian. Counts go in seven-bit groups, lowest first, with
 * the high bit marking that more follow. Texts go as a one-byte length and then their bytes.
 */
#include "replay/byte_io.h"

namespace {

// Seven bits a byte: five bytes hold any 32-bit count.
constexpr int LONGEST_COUNT_BYTES = 5;

} // namespace

void ByteWriter::count(uint32_t value)
{
    // For example, 300 (0x12C) writes 0xAC (low seven bits 0x2C with the continue bit), then 300
    // >> 7 = 2 as the last byte, 0x02.
    while (value >= 0x80u) {
        u8((value & 0x7Fu) | 0x80u);
        value >>= 7;
    }
    u8(value);
}

void ByteWriter::text(std::string_view value)
{
    u8(static_cast<uint32_t>(value.size()));
    bytes_.append(value);
}

void ByteWriter::little_endian(uint64_t value, int size)
{
    // The lowest byte goes first: 0x0102 as u16 writes 0x02, then 0x01.
    for (int i = 0; i < size; i++)
        u8(static_cast<uint32_t>(value >> (8 * i)));
}

uint32_t ByteReader::count()
{
    uint64_t value = 0;
    // The loop stops after five bytes or at the first failed read, since a failed u8 gives 0 and
    // would otherwise look like a last byte.
    for (int i = 0; i < LONGEST_COUNT_BYTES && ok_; i++) {
        const uint32_t byte = u8();
        // A fifth byte can carry bits 28 to 34, so the value is gathered in 64 bits and checked
        // against UINT32_MAX before it is returned.
        value |= static_cast<uint64_t>(byte & 0x7Fu) << (7 * i);
        if ((byte & 0x80u) == 0)
            return value <= UINT32_MAX ? static_cast<uint32_t>(value) : fail();
    }
    // Reached when five bytes all had the continue bit set, or when a read failed: the count is 0
    // and ok() turns false.
    return fail();
}

std::string ByteReader::text()
{
    const uint32_t size = u8();
    // ok_ is tested because a failed u8 returns 0, which would pass the size test by itself.
    if (!ok_ || size > left()) {
        fail();
        return {};
    }
    const std::string value(bytes_.substr(position_, size));
    position_ += size;
    return value;
}

uint32_t ByteReader::fail()
{
    ok_ = false;
    return 0;
}

uint64_t ByteReader::little_endian(int size)
{
    // The check comes before any byte is touched, so position_ never passes the end of the view.
    if (!ok_ || left() < static_cast<uint64_t>(size))
        return fail();
    uint64_t value = 0;
    for (int i = 0; i < size; i++)
        value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[position_ + i])) << (8 * i);
    position_ += size;
    return value;
}
