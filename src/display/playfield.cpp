/*
 * Builds one screen-sized frame buffer, with a clipped view for each playfield and a view spanning
 * the whole screen, and carries finished frames to the screen. show_frame_buffer shows the buffer
 * directly, or a copy with caption and notice text laid over it, through show_picture.
 * show_picture first enlarges the picture when place_picture set a scale above 1.
 * copy_shown_picture reads the screen back at that same placement and scale.
 */
#include "display/playfield.h"

#include "core/game_state.h"
#include "display/retrace.h"
#include "sprites/sprite_ops.h"

BITMAP* frame_buffer;
BITMAP* display[SIDE_COUNT];
BITMAP* display_whole;

void create_display()
{
    // A display made earlier (by a test, say) gives way to the new one.
    if (frame_buffer) {
        // The sub-bitmaps go before the frame buffer they are cut from.
        destroy_bitmap(display_whole);
        destroy_bitmap(display[1]);
        destroy_bitmap(frame_buffer);
    }
    frame_buffer = new_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT, "Display 1");
    clear_to_color(frame_buffer, 0);
    display[0] = frame_buffer;
    // The second playfield starts PLAYFIELD_WIDTH pixels in. The clip below stops each view
    // drawing past its own playfield.
    display[1] = create_sub_bitmap(frame_buffer, PLAYFIELD_WIDTH, 0, PLAYFIELD_WIDTH, PLAYFIELD_HEIGHT);
    display_whole = create_sub_bitmap(frame_buffer, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    for (BITMAP* view : display)
        set_clip_rect(view, 0, 0, PLAYFIELD_WIDTH - 1, PLAYFIELD_HEIGHT - 1);
}

namespace {

PicturePlacement placement;
// The enlarged picture is made in memory and reaches the screen in one
// blit: the library tells the window only about blits, and enlarging
// straight onto the screen leaves most of the window unrefreshed.
BITMAP* enlarged;

const char* caption;
BITMAP* captioned;
constexpr int CAPTION_X = 6;
constexpr int CAPTION_Y = 6;
const char* notice;
int notice_frames;
constexpr int NOTICE_X = 6;
constexpr int NOTICE_Y = SCREEN_HEIGHT - 20;

} // namespace

void place_picture(const PicturePlacement& where)
{
    placement = where;
    if (enlarged)
        destroy_bitmap(enlarged);
    // At scale 1 pictures go straight to the screen. Otherwise the buffer is scale times each
    // dimension, e.g. 1280x960 at scale 2.
    enlarged = where.scale == 1 ? nullptr
                                : create_bitmap_ex(8, SCREEN_WIDTH * where.scale, SCREEN_HEIGHT * where.scale);
}

void enlarge_picture(BITMAP* picture, BITMAP* target)
{
    stretch_blit(picture, target, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0, target->w, target->h);
}

void set_frame_caption(const char* text)
{
    caption = text;
    if (caption && !captioned)
        captioned = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
}

void show_frame_notice(const char* text, int frames)
{
    notice = text;
    notice_frames = frames;
    if (!captioned)
        captioned = create_bitmap_ex(8, SCREEN_WIDTH, SCREEN_HEIGHT);
}

void show_frame_buffer()
{
    // With no caption and no live notice the buffer is shown as is. Text is only ever written into
    // the captioned copy, so the frame buffer never holds it.
    if (!caption && notice_frames == 0) {
        show_picture(frame_buffer);
        return;
    }
    blit(frame_buffer, captioned, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    if (caption)
        textout_ex(captioned, font, caption, CAPTION_X, CAPTION_Y, -1, -1);
    if (notice_frames > 0) {
        textout_ex(captioned, font, notice, NOTICE_X, NOTICE_Y, -1, -1);
        // Counts down once per frame shown, so a notice given 3 frames shows on the next three.
        notice_frames--;
    }
    show_picture(captioned);
}

BITMAP* copy_shown_picture()
{
    if (!display_open())
        return nullptr;
    const int width = SCREEN_WIDTH * placement.scale;
    const int height = SCREEN_HEIGHT * placement.scale;
    BITMAP* copy = create_bitmap_ex(8, width, height);
    blit(screen, copy, placement.left, placement.top, 0, 0, width, height);
    return copy;
}

void show_picture(BITMAP* picture)
{
    if (!display_open())
        return;
    if (enlarged) {
        enlarge_picture(picture, enlarged);
        picture = enlarged;
    }
    blit(picture, screen, 0, 0, placement.left, placement.top, picture->w, picture->h);
}
