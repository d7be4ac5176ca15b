#pragma once
// The app's one source of random numbers: a 32-bit Mersenne Twister (the numbers of
// std::mt19937 for the same seed), drawn in inclusive ranges by rejection so every value is
// equally likely. Every draw of the game goes through shared(); a stepped run (the headless
// host's --fast mode) seeds it with a fixed or given number, so a run repeats frame for
// frame; on a device it starts from the clock. Draws belong to the main thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    // Seeded from the clock's random seed (fixed in a stepped run).
    Random();
    explicit Random(uint32_t seed);
    void seed(uint32_t value);
    uint32_t next();
    // Uniform in [a, b]; a > b gives a.
    int draw(int a, int b);
    // Uniform in [0, 1).
    double unit() { return next() * (1.0 / 4294967296.0); }
    // 0 ... 2^31 - 1, where the C library's rand() was used.
    int rand31() { return static_cast<int>(next() >> 1); }
    // Forward Fisher-Yates: for i from 1 to n - 1, swap i with a draw in [0, i].
    template <class T> void shuffle(std::vector<T>& list) {
        for (std::size_t i = 1; i < list.size(); ++i) {
            const std::size_t j = static_cast<std::size_t>(draw(0, static_cast<int>(i)));
            std::swap(list[i], list[j]);
        }
    }

    // A uniform random bit generator, for the standard distributions and std::shuffle.
    using result_type = uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<uint32_t>::max(); }
    result_type operator()() { return next(); }

private:
    std::array<uint32_t, 624> _state{};
    int _index = 624;
};

namespace random {
// The app's generator.
Random& shared();
// Starts the app's generator again from seed (the host's --seed).
void seed(uint32_t value);
// shared().rand31(): the stand-in for the C library's rand().
int rand();
} // namespace random

} // namespace engine
