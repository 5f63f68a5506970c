#pragma once

#include "http_server.h"

#include <optional>
#include <string>
#include <vector>

// The address a request is counted against: the connection's own, unless it
// comes from a proxy the operator trusts, whose X-Forwarded-For names the
// client it took the request from in its last hop. From anyone else that
// field is the client's own word and counts for nothing.
std::string client_address(const HttpRequest& request, const std::vector<std::string>& trusted_proxies);

// An address as the server writes it, or nothing when `text` is none.
std::optional<std::string> normal_address(const std::string& text);
