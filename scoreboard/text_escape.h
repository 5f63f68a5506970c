#pragma once

#include <string>
#include <string_view>

// Text made safe to place inside HTML (elements and quoted attributes) and
// inside a JSON string.
std::string html_escaped(std::string_view text);
std::string json_string(std::string_view text);
