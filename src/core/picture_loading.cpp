/*
 * Checks a picture file before the library loads it, and ends the program with one message if
 * either the check or the load fails.
 */
#include "core/picture_loading.h"

#include "core/fatal_error.h"

#include <optional>
#include <string>

namespace {

[[noreturn]] void picture_failure(const char* shown_name, const std::string& problem)
{
    fatal_error("Failed to load in bitmap! (File not found?)  \n%s\n%s", shown_name, problem.c_str());
}

} // namespace

BITMAP* load_checked_picture(const char* path, const char* shown_name, const PictureBounds& bounds, RGB* palette)
{
    // The check runs first, so the library reads only files that passed it.
    if (const std::optional<std::string> problem = bmp_file_problem(path, bounds))
        picture_failure(shown_name, *problem);
    BITMAP* picture = load_bitmap(path, palette);
    // allegro_error gives the library's own reason for the failure.
    if (!picture)
        picture_failure(shown_name, std::string("the library cannot read it: ") + allegro_error);
    return picture;
}
