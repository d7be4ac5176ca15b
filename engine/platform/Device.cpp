/*
 * Holds the screen density in one relaxed atomic, so getting and setting it takes no lock.
 */
#include "engine/platform/Device.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_dpi{Device::kDefaultDPI};
} // namespace

int Device::getDPI() {
    return g_dpi.load(std::memory_order_relaxed);
}

void Device::setDPI(int dpi) {
    g_dpi.store(dpi > 0 ? dpi : kDefaultDPI, std::memory_order_relaxed);
}

} // namespace engine
