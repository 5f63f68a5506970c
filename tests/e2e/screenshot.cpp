/*
 * Turns an X window dump into a Screenshot of RGB triples. It reads the big-endian header words
 * and skips the colour map. It then builds each pixel from 3 or 4 bytes in the dump's byte order
 * and splits it into channels with the header's masks. A dump that is too short, or has any other
 * pixel size, gives an empty Screenshot.
 */
#include "screenshot.h"

namespace {

// Header fields of the dump, in file order, each a 32-bit big-endian word.
enum XwdField {
    XWD_HEADER_SIZE, XWD_FILE_VERSION, XWD_PIXMAP_FORMAT, XWD_PIXMAP_DEPTH, XWD_PIXMAP_WIDTH, XWD_PIXMAP_HEIGHT, XWD_XOFFSET, XWD_BYTE_ORDER,
    XWD_BITMAP_UNIT, XWD_BITMAP_BIT_ORDER, XWD_BITMAP_PAD, XWD_BITS_PER_PIXEL, XWD_BYTES_PER_LINE, XWD_VISUAL_CLASS, XWD_RED_MASK,
    XWD_GREEN_MASK, XWD_BLUE_MASK, XWD_BITS_PER_RGB, XWD_COLORMAP_ENTRIES, XWD_NCOLORS, XWD_FIELD_COUNT
};
// Each colour map entry takes 12 bytes, and pixel data starts after the header and all of these
// entries.
constexpr size_t COLOUR_ENTRY_SIZE = 12;

uint32_t big_endian(const std::string& data, size_t offset)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; i++)
        value = value << 8 | static_cast<uint8_t>(data[offset + i]);
    return value;
}

// Shifts the mask down to its lowest set bit and keeps the bits under it: mask 0xFF00 and pixel
// 0x123456 give 0x1234 & 0xFF = 0x34. A zero mask gives 0.
int channel(uint32_t pixel, uint32_t mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        shift++;
    }
    return static_cast<int>((pixel >> shift) & mask);
}

} // namespace

Screenshot decode_xwd(const std::string& dump)
{
    if (dump.size() < XWD_FIELD_COUNT * 4)
        return {};
    uint32_t header[XWD_FIELD_COUNT];
    for (int i = 0; i < XWD_FIELD_COUNT; i++)
        header[i] = big_endian(dump, static_cast<size_t>(i) * 4);
    const uint32_t bytes_per_pixel = header[XWD_BITS_PER_PIXEL] / 8;
    if (bytes_per_pixel != 3 && bytes_per_pixel != 4)
        return {};

    Screenshot shot;
    shot.width = static_cast<int>(header[XWD_PIXMAP_WIDTH]);
    shot.height = static_cast<int>(header[XWD_PIXMAP_HEIGHT]);
    const size_t data_start = header[XWD_HEADER_SIZE] + header[XWD_NCOLORS] * COLOUR_ENTRY_SIZE;
    // Uses the padded line length from the header, not width times pixel size, so every row read
    // lies inside the dump.
    if (dump.size() < data_start + static_cast<size_t>(shot.height) * header[XWD_BYTES_PER_LINE])
        return {};

    const bool most_significant_first = header[XWD_BYTE_ORDER] == 1;
    shot.pixels.reserve(static_cast<size_t>(shot.width) * shot.height);
    for (int y = 0; y < shot.height; y++) {
        for (int x = 0; x < shot.width; x++) {
            const size_t at = data_start + static_cast<size_t>(y) * header[XWD_BYTES_PER_LINE] + x * bytes_per_pixel;
            uint32_t pixel = 0;
            for (uint32_t i = 0; i < bytes_per_pixel; i++) {
                const uint32_t byte = static_cast<uint8_t>(dump[at + i]);
                // Byte order 1 puts the first byte highest: bytes 12 34 56 make 0x123456, and
                // otherwise 0x563412.
                pixel |= most_significant_first ? byte << (8 * (bytes_per_pixel - 1 - i)) : byte << (8 * i);
            }
            shot.pixels.push_back({channel(pixel, header[XWD_RED_MASK]), channel(pixel, header[XWD_GREEN_MASK]),
                                   channel(pixel, header[XWD_BLUE_MASK])});
        }
    }
    return shot;
}
