#pragma once

#include <cstdint>
#include <string_view>

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320): what a file
// keeps to tell damage from its contents.
uint32_t crc32(std::string_view bytes);
