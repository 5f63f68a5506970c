/*
 * Folds integers, enums and fixed arrays of them into a 64-bit FNV-1a hash, feeding each value as
 * eight bytes, lowest byte first.
 */
#pragma once

#include <cstdint>
#include <type_traits>

// FNV-1a over the game's state, value by value, so padding inside records
// never reaches the hash.
class StateHash {
public:
    template <typename T>
        requires std::is_integral_v<T>
    void add(T value)
    {
        // Sign-extending to 64 bits first gives every width the same eight bytes, so an int8_t -1
        // and an int64_t -1 add alike.
        auto bits = static_cast<uint64_t>(static_cast<int64_t>(value));
        for (int i = 0; i < 8; i++) {
            hash_ ^= bits & 0xff;
            hash_ *= PRIME;
            bits >>= 8;
        }
    }

    template <typename T>
        requires std::is_enum_v<T>
    void add(T value)
    {
        add(static_cast<std::underlying_type_t<T>>(value));
    }

    template <typename T, int N>
    void add(const T (&values)[N])
    {
        for (const T& value : values)
            add(value);
    }

    // The hash of everything added so far; with nothing added it is still the offset basis.
    uint64_t value() const { return hash_; }

private:
    static constexpr uint64_t OFFSET_BASIS = 14695981039346656037ull;
    static constexpr uint64_t PRIME = 1099511628211ull;
    uint64_t hash_ = OFFSET_BASIS;
};
