/*
 * Works out the first game-day boundary after the previous check and tells whether the present
 * time has reached it. The previous check time is shared static state that neither function here
 * moves, so until the caller sets it, checkChangeDate reports and dispatches the same change
 * again.
 */
#include "Classes/pelmora/logic/DateBoundaryLogic.h"

#include <ctime>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

std::int64_t DateBoundaryLogic::_previousCheckTime = 0;

bool DateBoundaryLogic::isDateChanged() {
    int b = PelmoraAppConfig::getAsInt(APP_CONFIG_DATE_BOUNDARY_DIFFERENCE, 0);
    std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Zero means no earlier check, so there is nothing to compare with.
    if (_previousCheckTime <= 0) return false;

    std::time_t prev = static_cast<std::time_t>(_previousCheckTime);
    std::tm tm{};
    if (!localtime_r(&prev, &tm)) return false;
    // With b at 240, a check at 03:59 gets today's 04:00 as boundary, one at 04:00 tomorrow's.
    if (tm.tm_hour * 60 + tm.tm_min >= b) tm.tm_mday += 1;
    tm.tm_hour = 0;
    // May exceed 59; mktime carries it into hours, as it carries a day past the month's end.
    tm.tm_min = b;
    tm.tm_sec = 0;
    tm.tm_isdst = -1;
    std::time_t boundary = std::mktime(&tm);
    if (boundary == static_cast<std::time_t>(-1)) return false;
    if (now >= boundary && _previousCheckTime < boundary) return true;

    // The clock was set back past the start of the previous check's game day.
    std::int64_t start = DateUtil::getGameStartTimeOfDay(_previousCheckTime);
    return start != -1 && now < start;
}

bool DateBoundaryLogic::checkChangeDate() {
    bool changed = isDateChanged();
    if (changed)
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            "ConfigBase_EventChangeDate");
    return changed;
}
