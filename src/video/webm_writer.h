#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Writes pictures and sound into a WebM file through FFmpeg's libraries:
// VP8 video and Opus sound, both on one core. Knows nothing of the game:
// it takes packed pictures and stereo samples.

struct VideoFormat {
    int width = 0;
    int height = 0;
    int frames_per_second = 0;
    // Stereo sound at this many frames a second; Opus takes 48000 and a
    // few lower rates.
    int sound_rate = 0;
};

class WebmWriter {
public:
    WebmWriter();
    ~WebmWriter();
    WebmWriter(const WebmWriter&) = delete;
    WebmWriter& operator=(const WebmWriter&) = delete;

    // Opens the encoders and creates the file at `path`. Each call below
    // says what went wrong, if anything did; once one has, the file is
    // unfinished and only good for removing.
    std::optional<std::string> open(const std::string& path, const VideoFormat& format);
    // The next picture: `height` rows of `width` pixels, three bytes each
    // (blue, green, red), with no gap between rows.
    std::optional<std::string> add_picture(const uint8_t* bgr);
    // The next `frames` frames of sound, left and right interleaved, 1.0 at
    // full scale.
    std::optional<std::string> add_sound(const float* samples, long frames);
    // Encodes what the encoders still hold and closes the file.
    std::optional<std::string> finish();

private:
    struct Encoding;
    std::unique_ptr<Encoding> encoding_;
};
