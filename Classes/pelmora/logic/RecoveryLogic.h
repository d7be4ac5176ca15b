#pragma once
// Stamina (and other points) that grow back by a fixed amount per interval.
#include <cstdint>

class RecoveryLogic {
public:
    RecoveryLogic() = delete;
    // Advances current, carryMs and lastTime (Unix seconds) in place to the synchronised
    // time; returns the milliseconds left to the next point, 0 at or above max.
    static std::int64_t calcRecovery(int& current, std::int64_t& carryMs, std::int64_t& lastTime, int max,
                                     std::int64_t intervalMs, int amount);
};
