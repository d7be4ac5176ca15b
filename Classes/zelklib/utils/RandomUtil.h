#pragma once
// The process-wide linear congruential generator (the C library's example one).
// Not for secrets: initialisation vectors come from the operating system instead.
#include <cstdint>

class RandomUtil {
public:
    // Reseeds the shared generator with the current time in whole seconds.
    RandomUtil();
    explicit RandomUtil(int64_t seed);

    static void setSeed(int64_t seed);
    static int64_t getSeed();
    // The next number, 0 ... 2^31 - 1.
    static int64_t next();

private:
    static int64_t m_seed;
};
