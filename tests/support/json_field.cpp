/*
 * Finds one field's value with a regex: the quoted name, a colon and space, then the value.
 */
#include "json_field.h"

#include <regex>

std::string json_field(const std::string& json, const std::string& name)
{
    std::smatch match;
    const std::regex pattern("\"" + name + "\": (\"[^\"]*\"|[-0-9]+|true|false)");
    return std::regex_search(json, match, pattern) ? match[1].str() : std::string();
}
