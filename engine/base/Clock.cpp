#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {

namespace {

// Read from worker threads too (log stamps, time-outs): plain atomics, no lock.
// The start and the time since are kept apart: small sums of frame steps stay exact
// enough that 300 steps of 1/30 s make 10 s to the millisecond.
std::atomic<bool> g_stepped{false};
std::atomic<double> g_start{0};
std::atomic<double> g_elapsed{0};

constexpr unsigned kSteppedSeed = 20140612u;

double wallNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

} // namespace

double now() {
    if (!g_stepped.load(std::memory_order_acquire)) return wallNow();
    return g_start.load(std::memory_order_acquire) + g_elapsed.load(std::memory_order_acquire);
}

std::int64_t nowMilliseconds() {
    if (!g_stepped.load(std::memory_order_acquire))
        return static_cast<std::int64_t>(std::floor(wallNow() * 1000.0));
    // The nudge keeps 300 steps of 1/30 s at 10000 ms, not 9999.
    return static_cast<std::int64_t>(std::floor(g_start.load(std::memory_order_acquire) * 1000.0)) +
           static_cast<std::int64_t>(std::floor(g_elapsed.load(std::memory_order_acquire) * 1000.0 + 1e-6));
}

void useSteppedTime(double startEpochSeconds) {
    const double start = startEpochSeconds > 0 ? startEpochSeconds : std::floor(wallNow());
    g_start.store(start, std::memory_order_release);
    g_elapsed.store(0, std::memory_order_release);
    g_stepped.store(true, std::memory_order_release);
}

void useWallTime() {
    g_stepped.store(false, std::memory_order_release);
}

bool isStepped() {
    return g_stepped.load(std::memory_order_acquire);
}

void advance(double seconds) {
    if (!g_stepped.load(std::memory_order_acquire) || !(seconds > 0)) return;
    // Only the main thread advances it.
    g_elapsed.store(g_elapsed.load(std::memory_order_relaxed) + seconds, std::memory_order_release);
}

unsigned randomSeed() {
    if (isStepped()) return kSteppedSeed;
    return static_cast<unsigned>(static_cast<std::int64_t>(wallNow()));
}

} // namespace engine::clock
