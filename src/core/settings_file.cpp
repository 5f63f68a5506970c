/*
 * Keeps the chosen settings path and builds the paths of files in its folder.
 */
#include "core/settings_file.h"

namespace {

std::string settings_path;

} // namespace

const std::string& settings_file_path()
{
    return settings_path;
}

void set_settings_file_path(const std::string& path)
{
    settings_path = path;
}

std::string path_beside_settings(const char* file_name)
{
    if (settings_path.empty())
        return "";
    const size_t slash = settings_path.rfind('/');
    // A path with no slash gives the bare name; "cfg/init.txt" gives "cfg/" followed by the name.
    return slash == std::string::npos ? file_name : settings_path.substr(0, slash + 1) + file_name;
}
