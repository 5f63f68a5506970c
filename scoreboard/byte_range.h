#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a request's Range field asks of a body of a known size. A media
// player asks for parts of a video to probe and seek it.
struct ByteRange {
    enum Kind {
        // No field, or one the server answers with the whole body: not
        // understood, or several ranges at once (which a server may ignore).
        WHOLE,
        PART,
        // Starts past the end: 416.
        UNSATISFIABLE,
    };
    Kind kind = WHOLE;
    uint64_t first = 0;
    uint64_t length = 0;
};

// "bytes=FIRST-LAST", "bytes=FIRST-" or "bytes=-SUFFIX"; a last byte past
// the end is taken as the end.
ByteRange asked_range(std::string_view field, uint64_t size);

// The Content-Range of a part, "bytes FIRST-LAST/SIZE", or of an
// unsatisfiable range, "bytes */SIZE".
std::string content_range(const ByteRange& range, uint64_t size);
