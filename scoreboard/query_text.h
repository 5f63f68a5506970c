#pragma once

#include <optional>
#include <string>
#include <string_view>

// The value of `name` in a URL's query ("a=1&b=x%20y"), percent-escapes and
// '+' decoded; nothing when the query does not name it.
std::optional<std::string> query_value(std::string_view query, std::string_view name);
