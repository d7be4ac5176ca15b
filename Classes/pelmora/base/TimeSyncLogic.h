#pragma once
// The game's clock of the server: the device time plus an offset that follows the
// averaged server-minus-device differences of the last replies, jumping when the
// gap is large and otherwise slewing 100 ms per second so countdowns never jump.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace testsupport {
struct TestAccess;
}

class TimeSyncLogic : public engine::Ref {
public:
    static TimeSyncLogic* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();

    // "yyyy-mm-dd hh:mm:ss[.fff]" in the device's local time; anything else is ignored.
    void setServerTime(const std::string& text);
    void setServerTime(std::int64_t serverMs);
    void adjustClientOffset(std::int64_t target, bool force);
    void updateClientOffset(float dt);

    // Seconds since 1970 on the server's clock.
    std::int64_t getSyncedUnixTime() const;
    std::int64_t getClientOffset() const { return _clientOffset; }
    std::int64_t getLastServerTime() const { return _lastServerTime; }

    // Tests: a device clock of their own (null restores the system clock), and a
    // return to the unsynchronised state.
    static void setDeviceClockForTesting(std::function<std::int64_t()> clock);
    void resetForTesting();

private:
    friend struct testsupport::TestAccess;

    TimeSyncLogic() = default;
    static std::int64_t deviceMilliSeconds();

    std::int64_t _clientOffset = 0;
    std::int64_t _targetOffset = 0; // 0 also means: no target yet
    bool _slewing = false;
    std::deque<std::int64_t> _differences; // oldest first, at most 5
    std::int64_t _lastServerTime = 0;
};
