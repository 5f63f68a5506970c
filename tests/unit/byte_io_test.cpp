/*
 * Checks the replay encoder and decoder against each other: every fixed-width word and text
 * written by ByteWriter comes back unchanged from a ByteReader over its bytes. Multi-byte words
 * are stored low byte first, and counts use seven bits a byte. Once a read runs short or meets a
 * bad count, the reader reports not ok for good, and every later read gives zero or empty text.
 */
#include "replay/byte_io.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// The replay file's words: what the writer puts down the reader takes back,
// and a reader that runs out or meets a count too long stops for good.

TEST(ByteIo, EachWordReadsBackAsWritten)
{
    ByteWriter out;
    out.u8(0xAB);
    out.u16(0xBEEF);
    out.u32(0xDEADBEEFu);
    out.u64(0x0123456789ABCDEFull);
    out.i32(-5);
    out.text("VT");
    // Each pair of values sits on either side of a byte-length step for the seven-bit count: 0x7F
    // fits one byte and 0x80 needs two, 0x3FFF fits two and 0x4000 needs three, and UINT32_MAX
    // takes the most bytes.
    for (uint32_t count : {0u, 0x7Fu, 0x80u, 0x3FFFu, 0x4000u, UINT32_MAX})
        out.count(count);

    ByteReader in(out.bytes());
    EXPECT_EQ(in.u8(), 0xABu);
    EXPECT_EQ(in.u16(), 0xBEEFu);
    EXPECT_EQ(in.u32(), 0xDEADBEEFu);
    EXPECT_EQ(in.u64(), 0x0123456789ABCDEFull);
    EXPECT_EQ(in.i32(), -5);
    EXPECT_EQ(in.text(), "VT");
    for (uint32_t count : {0u, 0x7Fu, 0x80u, 0x3FFFu, 0x4000u, UINT32_MAX})
        EXPECT_EQ(in.count(), count);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.left(), 0u);
}

TEST(ByteIo, WordsAreLittleEndianAndCountsSevenBitsAByte)
{
    ByteWriter out;
    out.u16(0x0102);
    out.count(300);
    // 0x0102 is stored as 02 01. For 300, the low seven bits (0x2C) carry the continuation bit and
    // become 0xAC, and 300 >> 7 = 2 ends the count.
    EXPECT_EQ(out.bytes(), std::string("\x02\x01\xAC\x02", 4));
}

struct FailedRead {
    const char* name;
    std::string bytes;
    void (*read)(ByteReader&);
};

TEST(ByteIo, AFailedReadStaysFailedAndLaterReadsGiveNothing)
{
    const FailedRead cases[] = {
        {"a word past the end", std::string("\x01\x02\x03", 3), [](ByteReader& in) { in.u32(); }},
        {"a text longer than what is left", std::string("\x05" "abc", 4), [](ByteReader& in) { in.text(); }},
        {"a count that never ends", std::string(3, '\x80'), [](ByteReader& in) { in.count(); }},
        {"a count of more than five bytes", std::string(6, '\x80') + '\x01', [](ByteReader& in) { in.count(); }},
        {"a count past 32 bits", std::string("\xFF\xFF\xFF\xFF\x7F", 5), [](ByteReader& in) { in.count(); }},
    };
    for (const FailedRead& c : cases) {
        SCOPED_TRACE(c.name);
        // The reader is given only the case's own bytes, but eight 0x11 bytes follow them in
        // memory. A read past its view would give 0x11, not the 0 expected below.
        std::string bytes = c.bytes + std::string(8, '\x11');
        ByteReader in(std::string_view(bytes).substr(0, c.bytes.size()));
        c.read(in);
        EXPECT_FALSE(in.ok());
        EXPECT_EQ(in.u8(), 0u);
        EXPECT_EQ(in.text(), "");
        EXPECT_FALSE(in.ok());
    }
}
