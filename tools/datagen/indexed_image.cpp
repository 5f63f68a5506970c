/*
 * Wraps Allegro and std::filesystem calls so that any failure prints the path or size and ends the
 * generator with status 1, and callers can use the result without checking it.
 */
#include "indexed_image.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

void save_indexed(const char* path, BITMAP* image, const RGB* palette)
{
    if (save_bitmap(path, image, palette) != 0) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path);
        std::exit(1);
    }
}

void make_directories(const char* path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        std::fprintf(stderr, "datagen: cannot create %s: %s\n", path, error.message().c_str());
        std::exit(1);
    }
}

BITMAP* blank_image(int width, int height, int colour)
{
    // Depth 8 gives one palette index per pixel.
    BITMAP* image = create_bitmap_ex(8, width, height);
    if (!image) {
        std::fprintf(stderr, "datagen: out of memory for a %dx%d image\n", width, height);
        std::exit(1);
    }
    clear_to_color(image, colour);
    return image;
}
