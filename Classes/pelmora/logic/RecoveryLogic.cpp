#include "Classes/pelmora/logic/RecoveryLogic.h"

#include <algorithm>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/zelklib/utils/Saturate.h"

std::int64_t RecoveryLogic::calcRecovery(int& current, std::int64_t& carryMs, std::int64_t& lastTime, int max,
                                         std::int64_t intervalMs, int amount) {
    if (current >= max) return 0;
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::int64_t elapsed = carryMs;
    // A clock behind the stored update: only what was already carried counts.
    if (now < lastTime)
        lastTime = now;
    else
        elapsed = saturate::add(saturate::mul<std::int64_t>(saturate::sub(now, lastTime), 1000), carryMs);
    const std::int64_t interval = std::max<std::int64_t>(1, intervalMs);
    if (elapsed >= interval) {
        // The sum is capped, never wrapped; a gain of 0 or less gains nothing.
        const std::int64_t gained = amount <= 0 ? 0 : saturate::mul<std::int64_t>(amount, elapsed / interval);
        current = static_cast<int>(
            std::min<std::int64_t>(max, saturate::add(static_cast<std::int64_t>(current), gained)));
        carryMs = elapsed % interval;
        lastTime = now;
    }
    return current < max ? interval - (elapsed % interval) : 0;
}
