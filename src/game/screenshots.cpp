#include "game/screenshots.h"

#include "core/message_box.h"
#include "display/playfield.h"
#include "display/png_picture.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// Two seconds of frames.
constexpr int NOTICE_FRAMES = 80;
constexpr const char* SAVED_NOTICE = "PICTURE SAVED";

// What xdg-user-dir names as the pictures folder, or "".
std::string xdg_pictures_dir()
{
    FILE* answer = popen("xdg-user-dir PICTURES 2>/dev/null", "r");
    if (!answer)
        return "";
    std::string folder;
    char part[256];
    while (std::fgets(part, sizeof part, answer))
        folder += part;
    pclose(answer);
    while (!folder.empty() && folder.back() == '\n')
        folder.pop_back();
    return folder;
}

// A name of its own for every picture: the time, and a number when two
// come in one second.
std::string picture_path(const std::filesystem::path& folder)
{
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", std::localtime(&now));
    std::filesystem::path path = folder / (std::string("vorantine ") + stamp + ".png");
    for (int n = 2; std::filesystem::exists(path); n++)
        path = folder / (std::string("vorantine ") + stamp + " " + std::to_string(n) + ".png");
    return path.string();
}

std::optional<std::string> save_picture(const std::string& folder, std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return error.message();
    BITMAP* picture = copy_shown_picture();
    if (!picture)
        return std::string("no picture is shown");
    PALETTE palette;
    get_palette(palette);
    path = picture_path(folder);
    // Written beside its name and renamed to it, so that what a file
    // manager or a sync tool sees by that name is always whole.
    const std::string partial = path + ".part";
    std::optional<std::string> problem = write_png_picture(partial, picture, palette);
    destroy_bitmap(picture);
    if (!problem && std::rename(partial.c_str(), path.c_str()) != 0) {
        problem = std::string(std::strerror(errno));
        std::remove(partial.c_str());
    }
    return problem;
}

} // namespace

std::string screenshot_folder(const std::string& pictures_dir, const std::string& home)
{
    // xdg-user-dir answers with the home folder itself when no pictures
    // folder is set.
    const std::string pictures =
        pictures_dir.empty() || pictures_dir == home || pictures_dir == home + "/" ? home + "/Pictures" : pictures_dir;
    return pictures + "/" + GAME_NAME;
}

void take_screenshot()
{
    const char* home = std::getenv("HOME");
    const std::string folder = screenshot_folder(xdg_pictures_dir(), home ? home : "");
    std::string path;
    if (const std::optional<std::string> problem = save_picture(folder, path)) {
        std::fprintf(stderr, "vorantine: could not save the picture in %s: %s\n", folder.c_str(), problem->c_str());
        return;
    }
    show_frame_notice(SAVED_NOTICE, NOTICE_FRAMES);
}
