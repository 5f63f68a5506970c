#include "core/data_directory.h"

#include <filesystem>

namespace {

std::string directory_prefix;

} // namespace

void set_data_directory(const std::string& directory)
{
    directory_prefix = directory;
}

std::string data_path(const char* name)
{
    // The names keep the data's traditional doubled separators and "./";
    // what is opened, and named in messages, is the plain path.
    const std::filesystem::path joined = std::filesystem::path(directory_prefix) / name;
    return joined.lexically_normal().string();
}
