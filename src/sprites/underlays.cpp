/*
 * Builds the two backdrops. Each picture is loaded and stacked twice into a 320x1000 bitmap filled
 * with ground colour 2. The result is then outlined, so that ink 1 rims each drawn shape where it
 * touches ground.
 */
#include "sprites/underlays.h"

#include "core/data_files.h"
#include "sprites/sprite_ops.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

BITMAP* left_underlay;
BITMAP* right_underlay;

namespace {

constexpr int GROUND = 2;
constexpr int RIM = 1;

// Right, left, below, above.
const int neighbour_dx[4] = {1, -1, 0, 0};
const int neighbour_dy[4] = {0, 0, 1, -1};

BITMAP* doubled_picture(const char* file_name)
{
    BITMAP* backdrop = new_bitmap(UNDERLAY_WIDTH, UNDERLAY_HEIGHT, "underlay");
    // The two copies fill rows 0 to 959, so rows 960 to 999 stay ground.
    clear_to_color(backdrop, GROUND);
    BITMAP* picture = load_sheet(file_name, UNDERLAY_WIDTH, UNDERLAY_PICTURE_HEIGHT);
    blit(picture, backdrop, 0, 0, 0, 0, UNDERLAY_WIDTH, UNDERLAY_PICTURE_HEIGHT);
    blit(picture, backdrop, 0, 0, 0, UNDERLAY_PICTURE_HEIGHT, UNDERLAY_WIDTH, UNDERLAY_PICTURE_HEIGHT);
    destroy_bitmap(picture);
    outline_colour_2(backdrop);
    return backdrop;
}

} // namespace

void outline_colour_2(BITMAP* bitmap)
{
    for (int x = 0; x < bitmap->w; x++) {
        for (int y = 0; y < bitmap->h; y++) {
            const int pixel = _getpixel(bitmap, x, y);
            // Skipping RIM stops a rim pixel placed earlier in the scan from rimming its own
            // neighbours, which keeps the outline one pixel thick.
            if (pixel == RIM || pixel == GROUND)
                continue;
            for (int n = 0; n < 4; n++) {
                const int nx = x + neighbour_dx[n];
                const int ny = y + neighbour_dy[n];
                // The bounds test lets edge pixels check only the neighbours that lie inside the
                // bitmap.
                if (nx >= 0 && ny >= 0 && nx < bitmap->w && ny < bitmap->h && _getpixel(bitmap, nx, ny) == GROUND)
                    _putpixel(bitmap, nx, ny, RIM);
            }
        }
    }
}

void prepare_underlays()
{
    left_underlay = doubled_picture(LEFT_UNDERLAY_FILE);
    right_underlay = doubled_picture(RIGHT_UNDERLAY_FILE);
}
