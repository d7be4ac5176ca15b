#include "engine/base/Random.h"

#include "engine/base/Clock.h"

namespace engine {

Random::Random() {
    seed(clock::randomSeed());
}

Random::Random(uint32_t value) {
    seed(value);
}

void Random::seed(uint32_t value) {
    _state[0] = value;
    for (uint32_t i = 1; i < 624; ++i) {
        _state[i] = 1812433253u * (_state[i - 1] ^ (_state[i - 1] >> 30)) + i;
    }
    _index = 624;
}

uint32_t Random::next() {
    if (_index >= 624) {
        for (int i = 0; i < 624; ++i) {
            const uint32_t y = (_state[i] & 0x80000000u) | (_state[(i + 1) % 624] & 0x7fffffffu);
            _state[i] = _state[(i + 397) % 624] ^ (y >> 1) ^ ((y & 1u) ? 2567483615u : 0u);
        }
        _index = 0;
    }
    uint32_t y = _state[_index++];
    y ^= y >> 11;
    y ^= (y << 7) & 2636928640u;
    y ^= (y << 15) & 4022730752u;
    y ^= y >> 18;
    return y;
}

int Random::draw(int a, int b) {
    if (b <= a) return a;
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    // The whole 32-bit range: every draw is one value (the buckets below would be empty and
    // the rejection loop would never end).
    if (range > 4294967295ull) return static_cast<int>(static_cast<int64_t>(a) + next());
    const uint64_t bucket = 4294967295ull / range;
    const uint64_t limit = range * bucket;
    uint64_t out = next();
    while (out >= limit)
        out = next();
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(out / bucket));
}

namespace random {

Random& shared() {
    // Made on first use: by then the host has chosen its clock.
    static Random source;
    return source;
}

void seed(uint32_t value) {
    shared().seed(value);
}

int rand() {
    return shared().rand31();
}

} // namespace random

} // namespace engine
