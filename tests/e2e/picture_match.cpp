/*
 * Loads a game picture through Allegro and measures how much of it a screenshot shows, sampling
 * every seventh pixel across and down and skipping palette index 0 and any point past the shot's
 * edge.
 */
#include "picture_match.h"

#include "game_session.h"

namespace {

constexpr int SAMPLE_STEP = 7;

} // namespace

Picture::Picture(const char* path)
{
    bitmap = load_bitmap(path, palette);
}

Picture::~Picture()
{
    if (bitmap)
        destroy_bitmap(bitmap);
}

double share_matching(const Screenshot& shot, const Picture& picture, const RGB* palette, int left, int top)
{
    int sampled = 0;
    int matching = 0;
    for (int y = 0; y < picture.bitmap->h; y += SAMPLE_STEP)
        for (int x = 0; x < picture.bitmap->w; x += SAMPLE_STEP) {
            const int index = getpixel(picture.bitmap, x, y);
            // Index 0 counts as see-through, so it is neither sampled nor matched.
            if (index == 0 || left + x >= shot.width || top + y >= shot.height)
                continue;
            sampled++;
            const RGB& colour = palette[index];
            if (close_to(shot.at(left + x, top + y), widen_component(colour.r), widen_component(colour.g),
                         widen_component(colour.b)))
                matching++;
        }
    // With nothing sampled the share is 0, so a picture wholly off the shot never passes as a
    // match.
    return sampled ? static_cast<double>(matching) / sampled : 0.0;
}
