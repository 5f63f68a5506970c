#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

// The scancodes held on each frame (or tick) of a sequence.
using KeyFrames = std::vector<std::vector<int>>;

// `count` frames holding the same keys; {} holds nothing.
inline KeyFrames held(int count, std::vector<int> scancodes)
{
    return KeyFrames(static_cast<size_t>(count), scancodes);
}

inline KeyFrames operator+(KeyFrames first, const KeyFrames& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Without a keyboard driver the library's key array is a plain array that
// the tests write; every test starts and ends with nothing held.
class HeldKeys : public testing::Test {
protected:
    void SetUp() override { hold({}); }
    void TearDown() override { hold({}); }

    static void hold(const std::vector<int>& scancodes)
    {
        for (int scancode = 0; scancode < KEY_MAX; scancode++)
            key[scancode] = 0;
        for (int scancode : scancodes)
            key[scancode] = 1;
    }
};
