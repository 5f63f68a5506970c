/*
 * Chooses which address a request counts against, taking X-Forwarded-For only from listed proxies.
 */
#include "client_address.h"

#include <boost/asio/ip/address.hpp>

#include <algorithm>

std::optional<std::string> normal_address(const std::string& text)
{
    boost::system::error_code error;
    const boost::asio::ip::address address = boost::asio::ip::make_address(text, error);
    if (error)
        return std::nullopt;
    return address.to_string();
}

std::string client_address(const HttpRequest& request, const std::vector<std::string>& trusted_proxies)
{
    if (std::find(trusted_proxies.begin(), trusted_proxies.end(), request.peer) == trusted_proxies.end())
        return request.peer;
    const std::string forwarded = request.field("x-forwarded-for");
    const size_t comma = forwarded.rfind(',');
    // Only the entry after the last comma was added by the trusted proxy; earlier ones came from
    // the client.
    std::string last_hop = comma == std::string::npos ? forwarded : forwarded.substr(comma + 1);
    const size_t first = last_hop.find_first_not_of(" \t");
    const size_t last = last_hop.find_last_not_of(" \t");
    if (first == std::string::npos)
        return request.peer;
    // A last hop that is blank or not an address falls back to the peer.
    return normal_address(last_hop.substr(first, last - first + 1)).value_or(request.peer);
}
