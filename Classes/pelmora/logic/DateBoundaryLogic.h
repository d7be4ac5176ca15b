#pragma once
// Whether a game-day boundary (app-config 36 minutes after local midnight) lies
// between the previous check and now; screens hear it as "ConfigBase_EventChangeDate".
#include <cstdint>

class DateBoundaryLogic {
public:
    DateBoundaryLogic() = delete;

    static void setPreviousCheckTime(long time) { _previousCheckTime = time; }
    static long getPreviousCheckTime() { return static_cast<long>(_previousCheckTime); }

    static bool isDateChanged();
    // Dispatches "ConfigBase_EventChangeDate" when the date changed; does not move
    // the previous check time.
    static bool checkChangeDate();

private:
    static std::int64_t _previousCheckTime;
};
