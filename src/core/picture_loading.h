#pragma once

#include "core/bmp_check.h"

#include <allegro.h>

// Loads a picture file after bmp_file_problem has found nothing wrong with
// it, its palette into `palette` (which may be null). A missing or damaged
// file ends the program with the game's picture message, naming the file as
// `shown_name` and saying what is wrong.
BITMAP* load_checked_picture(const char* path, const char* shown_name, const PictureBounds& bounds, RGB* palette);
