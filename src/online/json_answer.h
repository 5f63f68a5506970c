#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The score server answers with one flat JSON object; these read one of its
// top-level members. A member nested in another object, or a name that
// only appears inside a string, is not found; nor is anything in text that
// is no object.

// The member's whole number, when it is one.
std::optional<long long> json_whole_number(std::string_view object, std::string_view name);
// The member's string with its escapes undone (a \u escape outside ASCII
// becomes '?'), when it is one.
std::optional<std::string> json_text(std::string_view object, std::string_view name);
// The objects of the member's array, each as its own text for the readers
// above, when the member is an array of objects.
std::optional<std::vector<std::string>> json_objects(std::string_view object, std::string_view name);
