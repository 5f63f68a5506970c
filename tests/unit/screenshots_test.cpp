// Where F12's pictures go: the pictures folder xdg-user-dir names, or
// ~/Pictures when it names none (it then answers with the home folder).
#include "game/screenshots.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenshotFolder, ThePicturesFolderOrPicturesInTheHomeFolder)
{
    const struct {
        const char* said;
        const char* folder;
    } cases[] = {
        {"/home/ace/Bilder", "/home/ace/Bilder/Vorantine Tandelmorix"},
        {"/home/ace", "/home/ace/Pictures/Vorantine Tandelmorix"},
        {"/home/ace/", "/home/ace/Pictures/Vorantine Tandelmorix"},
        {"", "/home/ace/Pictures/Vorantine Tandelmorix"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screenshot_folder(c.said, "/home/ace"), c.folder) << c.said;
}

} // namespace
