#pragma once

#include <allegro.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// A frame's drawing as the library saw it: every drawing call made on the
// frame buffer's bitmaps, with its arguments and the drawing mode, colour
// map and clipping it met, so it can be made again with no game behind it.

// The library's drawing mode and the colour map translucent drawing reads.
struct DrawingMode {
    int mode;
    BITMAP* pattern;
    int x_anchor, y_anchor;
    COLOR_MAP* colours;

    bool operator==(const DrawingMode&) const = default;
};

// What a call met besides its arguments.
struct DrawState {
    DrawingMode drawing;
    BITMAP* target;
    int clip, left, top, right, bottom;

    bool operator==(const DrawState&) const = default;
};

struct DrawCall {
    // Calls the library's own entry with the kept arguments.
    void (*invoke)(const DrawCall&);
    void (*entry)();
    std::uint16_t state;
    alignas(std::max_align_t) unsigned char arguments[64];
};

struct FrameRecording {
    // The frame buffer's rows as the first call found them, when they had
    // been written straight into before it (a backdrop made of row copies),
    // and nothing otherwise.
    std::vector<unsigned char> ground;
    std::vector<DrawCall> calls;
    std::vector<DrawState> states;
};

// Records the drawing on the frame buffer's bitmaps until it is destroyed;
// calls the library makes inside a recorded one are part of it.
class DrawRecorder {
public:
    explicit DrawRecorder(FrameRecording& into);
    ~DrawRecorder();
    DrawRecorder(const DrawRecorder&) = delete;
    DrawRecorder& operator=(const DrawRecorder&) = delete;

private:
    std::vector<unsigned char> before_;
};

// Makes the recorded calls again, each in the mode it was made in.
void replay(const FrameRecording& frame);

// A fingerprint of the whole frame buffer, to tell two pictures apart.
std::uint64_t picture_hash();
