/*
 * Turns an 8-bit paletted bitmap into packed three-byte pixels: a colour is built once per palette
 * entry, then each source row is widened pixel by pixel and its output row repeated for the
 * enlarged height.
 */
#include "display/bgr_picture.h"

#include <algorithm>
#include <array>

namespace {

constexpr int PALETTE_SIZE = 256;

} // namespace

void picture_to_bgr(const BITMAP* picture, const RGB* palette, int scale, std::vector<uint8_t>& bgr)
{
    std::array<std::array<uint8_t, BGR_BYTES_PER_PIXEL>, PALETTE_SIZE> colours;
    for (int i = 0; i < PALETTE_SIZE; i++)
        colours[i] = {static_cast<uint8_t>(_rgb_scale_6[palette[i].b]),
                      static_cast<uint8_t>(_rgb_scale_6[palette[i].g]),
                      static_cast<uint8_t>(_rgb_scale_6[palette[i].r])};
    const size_t row_bytes = static_cast<size_t>(picture->w * scale * BGR_BYTES_PER_PIXEL);
    bgr.resize(row_bytes * static_cast<size_t>(picture->h * scale));
    uint8_t* out = bgr.data();
    for (int y = 0; y < picture->h; y++) {
        // The start of this source row's first output row, which is copied scale - 1 times; for
        // example, scale 2 on a 320-wide picture gives 1920-byte rows, each written twice.
        const uint8_t* first = out;
        for (const uint8_t* in = picture->line[y]; in != picture->line[y] + picture->w; ++in)
            for (int copy = 0; copy < scale; copy++)
                out = std::copy_n(colours[*in].begin(), BGR_BYTES_PER_PIXEL, out);
        // The other rows of an enlarged pixel repeat the first.
        for (int copy = 1; copy < scale; copy++)
            out = std::copy_n(first, row_bytes, out);
    }
}
