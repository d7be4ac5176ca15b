/*
 * Steps one static seed shared by the whole process, so equal seeds give equal sequences and
 * constructing any object restarts the sequence for everyone.
 */
#include "Classes/zelklib/utils/RandomUtil.h"

#include <ctime>

#include "engine/base/Clock.h"

namespace {
constexpr uint64_t kMask = 0x7fffffffULL;
}

int64_t RandomUtil::m_seed = 20140612;

RandomUtil::RandomUtil() {
    setSeed(static_cast<int64_t>(engine::clock::randomSeed()));
}

RandomUtil::RandomUtil(int64_t seed) {
    setSeed(seed);
}

void RandomUtil::setSeed(int64_t seed) {
    // Keeps the low 31 bits, so -1 becomes 2147483647.
    m_seed = static_cast<int64_t>(static_cast<uint64_t>(seed) & kMask);
}

int64_t RandomUtil::getSeed() {
    return m_seed;
}

int64_t RandomUtil::next() {
    // Unsigned arithmetic: the product wraps instead of overflowing.
    uint64_t v = static_cast<uint64_t>(m_seed) * 1103515245ULL + 12345ULL;
    m_seed = static_cast<int64_t>(v & kMask);
    return m_seed;
}
