#include "game/game_folders.h"

#include "core/data_directory.h"
#include "core/data_files.h"
#include "core/fatal_error.h"
#include "core/file_replacement.h"
#include "core/settings_file.h"
#include "game/settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The game's folder in the player's configuration folder.
constexpr const char* GAME_FOLDER = "vorantine";
constexpr const char* DEFAULT_CONFIG_FOLDER = ".config";
// Only the player may look into the folders made for the settings.
constexpr mode_t PRIVATE_FOLDER = 0700;
// What a first start of an installed game writes: a window, which every
// desktop can open, rather than a change of the whole screen's mode.
constexpr const char* FIRST_SETTINGS = "[Misc]\nWindowed = 1\n";

const char* home_directory()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* entry = getpwuid(getuid());
    return entry ? entry->pw_dir : nullptr;
}

// Makes `folder` and any missing parent, each private to the player; says
// why it could not.
std::optional<std::string> make_private_folders(const fs::path& folder)
{
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), PRIVATE_FOLDER) != 0 && errno != EEXIST)
            return made.string() + ": " + std::strerror(errno);
    }
    return std::nullopt;
}

// The configuration folder and a first settings file in it. Whatever fails
// here only costs the saves, which then say so themselves.
void prepare_user_settings(const fs::path& settings_file)
{
    if (const std::optional<std::string> problem = make_private_folders(settings_file.parent_path())) {
        std::fprintf(stderr, "vorantine: cannot make the settings folder (%s)\n", problem->c_str());
        return;
    }
    std::error_code error;
    if (fs::exists(settings_file, error) || error)
        return;
    if (const std::optional<std::string> problem = replace_file(settings_file.string(), FIRST_SETTINGS))
        std::fprintf(stderr, "vorantine: cannot write a first %s (%s)\n", settings_file.c_str(), problem->c_str());
}

} // namespace

fs::path find_data_directory(const fs::path& executable)
{
    const fs::path own_folder = executable.parent_path();
    std::error_code error;
    if (fs::is_directory(own_folder / GFX_DIRECTORY, error))
        return own_folder;
    return (own_folder / VT_INSTALLED_DATA_FROM_BINARY).lexically_normal();
}

fs::path user_settings_directory(const char* xdg_config_home, const char* home)
{
    if (xdg_config_home && fs::path(xdg_config_home).is_absolute())
        return fs::path(xdg_config_home) / GAME_FOLDER;
    if (home && *home)
        return fs::path(home) / DEFAULT_CONFIG_FOLDER / GAME_FOLDER;
    return {};
}

fs::path choose_settings_file(const fs::path& executable, const fs::path& data_directory,
                              const fs::path& user_directory)
{
    const bool run_directory = data_directory == executable.parent_path();
    if (run_directory && access(data_directory.c_str(), W_OK) == 0)
        return data_directory / SETTINGS_FILE;
    if (user_directory.empty())
        return {};
    return user_directory / SETTINGS_FILE;
}

namespace {

fs::path own_path()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error)
        fatal_error("Cannot find where the game lies\n/proc/self/exe: %s", error.message().c_str());
    return executable;
}

} // namespace

void use_game_data_folder()
{
    set_data_directory(find_data_directory(own_path()).string());
}

void use_game_folders()
{
    const fs::path executable = own_path();
    const fs::path data_directory = find_data_directory(executable);
    set_data_directory(data_directory.string());

    const fs::path user_directory = user_settings_directory(std::getenv("XDG_CONFIG_HOME"), home_directory());
    const fs::path settings_file = choose_settings_file(executable, data_directory, user_directory);
    if (settings_file.empty()) {
        std::fprintf(stderr, "vorantine: no home folder to keep the settings in; nothing will be saved\n");
        use_settings_file("");
        return;
    }
    if (settings_file.parent_path() == user_directory)
        prepare_user_settings(settings_file);
    use_settings_file(settings_file.c_str());
}
