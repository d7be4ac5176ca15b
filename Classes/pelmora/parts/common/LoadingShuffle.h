#pragma once
// The shuffle of the loading screens' tips: for i from 1 up, a uniform pick j in
// [0, i] by rejection from the generator's 32-bit outputs, then swap i and j. Spelled
// out so that a fixed seed gives the same order on every standard library.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

template <class T> void loadingShuffle(std::vector<T>& list, std::mt19937& generator) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        const std::uint64_t range = i + 1;
        const std::uint64_t s = 0xFFFFFFFFull / range;
        std::uint64_t u = generator();
        while (u >= range * s)
            u = generator();
        std::swap(list[i], list[static_cast<std::size_t>(u / s)]);
    }
}
