/*
 * Turns a signed 64-bit count into a size a loop can run on.
 */
#include "Classes/pelmora/data/ReplyLimits.h"

#include "engine/base/Log.h"

namespace replylimits {

std::size_t bounded(std::int64_t count, std::size_t max, const char* what) {
    if (count <= 0) return 0;
    // Compared before narrowing: with a 32-bit size_t, 4294967297 would become 1 and pass.
    if (static_cast<std::uint64_t>(count) > max) {
        engine::log(engine::LogLevel::Warn, "%s: %lld is more than the %zu taken; the first %zu are kept",
                    what, static_cast<long long>(count), max, max);
        return max;
    }
    return static_cast<std::size_t>(count);
}

} // namespace replylimits
