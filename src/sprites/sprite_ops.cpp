/*
 * Gives the sprite-preparation steps their shared helpers: loading sheets from the data directory,
 * making bitmaps and RLE sprites, and cutting cells as stored, mirrored or trimmed. Each cutting
 * helper copies its cell into a scratch bitmap, encodes it and destroys the scratch, so the caller
 * owns only the returned sprite. Recolouring goes through remap_pixels with matching from/to
 * tables: apply_shade_markers turns markers into the four shade indices, which recolour_shades can
 * map again.
 */
#include "sprites/sprite_ops.h"

#include "core/data_directory.h"
#include "core/fatal_error.h"
#include "core/picture_loading.h"

#include <string>

namespace {

// Replaces every pixel found in `from` by the index at the same place in `to`.
void remap_pixels(BITMAP* bitmap, const int* from, const int* to, int count)
{
    for (int y = 0; y < bitmap->h; y++) {
        for (int x = 0; x < bitmap->w; x++) {
            const int pixel = _getpixel(bitmap, x, y);
            // The first match wins and each pixel is visited once, so mappings never chain: under
            // scheme 17 a 97 pixel becomes 33, not 33 and then 17.
            for (int i = 0; i < count; i++) {
                if (pixel == from[i]) {
                    _putpixel(bitmap, x, y, to[i]);
                    break;
                }
            }
        }
    }
}

// The four shade indices of the sheets and what each colour scheme makes of
// them; 33 is the identity.
constexpr int SHADE_COUNT = 4;
const int shade_indices[SHADE_COUNT] = {33, 97, 161, 177};

struct ShadeScheme {
    int scheme;
    int shades[SHADE_COUNT];
};

const ShadeScheme shade_schemes[] = {
    {17, {17, 33, 97, 177}},
    {33, {33, 97, 161, 177}},
    {49, {17, 49, 113, 209}},
    {65, {17, 65, 129, 209}},
    {113, {49, 113, 113, 209}},
    {225, {17, 33, 81, 145}},
};
// Used for any scheme not listed above, such as 81, which turns 97, 161 and 177 into 81, 145 and
// 225.
const int other_scheme_shades[SHADE_COUNT] = {33, 81, 145, 225};

} // namespace

RLE_SPRITE* encode_rle_sprite(BITMAP* bitmap, const char* operation)
{
    RLE_SPRITE* sprite = get_rle_sprite(bitmap);
    if (!sprite)
        fatal_error("Rle_sprite extraction failed!  \n%s\n\n\r%s", allegro_error, operation);
    return sprite;
}

BITMAP* load_sheet(const char* file_name, int need_width, int need_height)
{
    const std::string path = data_path(file_name);
    return load_checked_picture(path.c_str(), path.c_str(),
                                {need_width, need_height, MAX_PICTURE_SIDE, MAX_PICTURE_SIDE}, nullptr);
}

BITMAP* new_bitmap(int width, int height, const char* label)
{
    BITMAP* bitmap = create_bitmap(width, height);
    if (!bitmap)
        fatal_error("Bitmap creation failed!  \n%s\n\n\r%s", allegro_error, label);
    return bitmap;
}

RLE_SPRITE* extract_rle_sprite(BITMAP* sheet, int x, int y, int w, int h)
{
    BITMAP* cell = new_bitmap(w, h, "extract_rle_sprite");
    blit(sheet, cell, x, y, 0, 0, w, h);
    RLE_SPRITE* sprite = encode_rle_sprite(cell, "extract_rle_sprite");
    destroy_bitmap(cell);
    return sprite;
}

RLE_SPRITE* extract_hflip_rle_sprite(BITMAP* sheet, int x, int y, int w, int h, int flip)
{
    BITMAP* cell = new_bitmap(w, h, "extract_hflip_rle_sprite");
    BITMAP* mirrored = new_bitmap(w, h, "extract_hflip_rle_sprite");
    // Cleared because the flip calls skip colour-0 pixels, which would otherwise keep whatever the
    // new bitmap held.
    clear_to_color(mirrored, 0);
    blit(sheet, cell, x, y, 0, 0, w, h);
    switch (flip) {
    case MIRROR_LEFT_RIGHT:
        draw_sprite_h_flip(mirrored, cell, 0, 0);
        break;
    case MIRROR_TOP_BOTTOM:
        draw_sprite_v_flip(mirrored, cell, 0, 0);
        break;
    case MIRROR_HALF_TURN:
        draw_sprite_vh_flip(mirrored, cell, 0, 0);
        break;
    }
    RLE_SPRITE* sprite = encode_rle_sprite(mirrored, "extract_hflip_rle_sprite");
    destroy_bitmap(cell);
    destroy_bitmap(mirrored);
    return sprite;
}

void new_trimmed_sprite(BITMAP* bitmap, const char* /*label*/, TrimmedSprite* destination, int index)
{
    // -1 means no inked pixel seen yet. Rows are scanned downward, so top is the first inked row
    // and bottom the last; left and right take the minimum and maximum over all rows.
    int left = -1, top = -1, right = -1, bottom = -1;
    for (int y = 0; y < bitmap->h; y++) {
        for (int x = 0; x < bitmap->w; x++) {
            if (_getpixel(bitmap, x, y) == 0)
                continue;
            if (left < 0 || x < left)
                left = x;
            if (top < 0)
                top = y;
            if (x > right)
                right = x;
            bottom = y;
        }
    }
    // For an all-zero bitmap all bounds stay -1, so the box is 1x1 and is cleared below, giving a
    // single transparent pixel.
    BITMAP* box = new_bitmap(right - left + 1, bottom - top + 1, "new_trimmed_sprite temp bitmap");
    blit(bitmap, box, left, top, 0, 0, box->w, box->h);
    if (left < 0)
        clear_to_color(box, 0);

    // Index -1 writes *destination; any other index writes destination[index].
    TrimmedSprite& record = index == -1 ? *destination : destination[index];
    record.sprite = encode_rle_sprite(box, "new_trimmed_sprite");
    // Offsets from the untrimmed centre; for example, a 90-wide bitmap with left = 20 gives x =
    // 25, so drawing at cx - 25 puts column 20 back at 25 left of centre.
    record.x = bitmap->w / 2 - left;
    record.y = bitmap->h / 2 - top;
    destroy_bitmap(box);
}

void extract_trimmed_sprite(BITMAP* sheet, int x, int y, int w, int h, const char* label,
                        TrimmedSprite* destination, int index)
{
    BITMAP* cell = new_bitmap(w, h, "extract_trimmed_sprite temp bitmap");
    blit(sheet, cell, x, y, 0, 0, w, h);
    new_trimmed_sprite(cell, label, destination, index);
    destroy_bitmap(cell);
}

void recolour_17_to_1(BITMAP* bitmap)
{
    const int marker = 17;
    const int ink = 1;
    remap_pixels(bitmap, &marker, &ink, 1);
}

void apply_shade_markers(BITMAP* bitmap)
{
    const int markers[SHADE_COUNT] = {12, 13, 14, 15};
    // Markers 12, 13, 14 and 15 become 33, 97, 161 and 177 in that order.
    remap_pixels(bitmap, markers, shade_indices, SHADE_COUNT);
}

void recolour_shades(BITMAP* bitmap, int scheme)
{
    const int* shades = other_scheme_shades;
    for (const ShadeScheme& s : shade_schemes)
        if (s.scheme == scheme)
            shades = s.shades;
    remap_pixels(bitmap, shade_indices, shades, SHADE_COUNT);
}
