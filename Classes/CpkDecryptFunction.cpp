/*
 * Restores archive data by XORing each byte with the low byte of a keystream grown from four
 * shared seeds. CpkDecryptFunction copies the seeds to locals, so parallel calls never share
 * running state.
 */
#include "Classes/CpkDecryptFunction.h"

#include <atomic>

namespace {
// Each word is read whole, but the four are not swapped as one unit; seeds must therefore be in
// place before reading starts.
std::atomic<std::uint32_t> g_seeds[4] = {kCpkDecryptDefaultSeeds[0], kCpkDecryptDefaultSeeds[1],
                                         kCpkDecryptDefaultSeeds[2], kCpkDecryptDefaultSeeds[3]};
}

void setCpkDecryptSeeds(const std::array<std::uint32_t, 4>& seeds) {
    for (int i = 0; i < 4; ++i)
        g_seeds[i].store(seeds[static_cast<std::size_t>(i)], std::memory_order_relaxed);
}

std::array<std::uint32_t, 4> getCpkDecryptSeeds() {
    return {g_seeds[0].load(std::memory_order_relaxed), g_seeds[1].load(std::memory_order_relaxed),
            g_seeds[2].load(std::memory_order_relaxed), g_seeds[3].load(std::memory_order_relaxed)};
}

CriError CpkDecryptFunction(void* user, CriUint8* data, CriUint64 size) {
    (void)user;
    // Full 64-bit words on purpose: bits above the low 32 flow back through the
    // right shifts, and the archives were packed that way.
    std::uint64_t x = g_seeds[0].load(std::memory_order_relaxed);
    std::uint64_t y = g_seeds[1].load(std::memory_order_relaxed);
    std::uint64_t z = g_seeds[2].load(std::memory_order_relaxed);
    std::uint64_t w = g_seeds[3].load(std::memory_order_relaxed);
    for (CriUint64 i = 0; i < size; ++i) {
        const std::uint64_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        // XOR undoes itself, so a second pass over the same buffer restores it.
        data[i] ^= static_cast<CriUint8>(w);
    }
    return CRIERR_OK;
}
