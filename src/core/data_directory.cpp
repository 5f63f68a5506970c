#include "core/data_directory.h"

namespace {

// Empty, or the chosen folder with a separator at its end.
std::string prefix;

} // namespace

void set_data_directory(const std::string& directory)
{
    prefix = directory;
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
}

std::string data_path(const char* name)
{
    return prefix + name;
}
