/*
 * Decides whether one of the player's two chosen daily bonus periods is running for an event. The
 * chosen hours become moments of today's local date, the period that matters for the given instant
 * is picked, and that period is checked against the event's dates and its configured length. The
 * public method supplies the synced clock; callers judging several events pass one instant
 * themselves.
 */
#include "Classes/pelmora/logic/PlanEventLogic.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEvent.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TEventBonusEffectTimeDao.h"
#include "Classes/pelmora/logic/PlanEventBonusTime.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// Today's date of `now` at that hour, local time.
std::int64_t todayAt(std::int64_t now, int hour) {
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    if (!localtime_r(&t, &local)) return now;
    local.tm_hour = hour;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out whether daylight saving applies at the new hour instead of keeping the
    // flag of `now`.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

} // namespace

bool planeventdetail::bonusTimeAt(const MPlanEvent& event, std::int64_t now) {
    if (event.planEventId == 0 || event.bonusTimeType != 1) return false;
    const std::int64_t me = PlatformUtils::getAccountId<long long>();
    const TEventBonusEffectTime& chosen = TEventBonusEffectTimeDao::selectById(me, event.planEventId);
    // Signed out (account 0) the null row would pass as a choice of hours 0 and 0.
    if (chosen.accountId != me || me == 0) return false;
    // The player may choose the hours in either order; the choice of period below needs t1 <= t2.
    const int lo = std::min(chosen.firstTime, chosen.secondTime);
    const int hi = std::max(chosen.firstTime, chosen.secondTime);
    const std::int64_t t1 = todayAt(now, lo), t2 = todayAt(now, hi);
    const std::int64_t d =
        static_cast<std::int64_t>(PelmoraAppConfig::getAsInt(APP_CONFIG_EVENT_BONUS_TIME_EFFECT_PERIOD, 0)) *
        3600;
    auto valid = [&event](std::int64_t x) {
        return DateUtil::isStillValidNow(x, event.planEventStartDate, event.planEventEndDate);
    };
    // The latest period that began before now, when it touches the event's dates at all.
    std::int64_t start = 0;
    // With hours 8 and 20, at 07:00 the period in question began at 20:00 yesterday, at 12:00 it
    // is today's 08:00 one, and at 21:00 today's 20:00 one. The first case keeps a period running
    // past midnight.
    if (now < t1)
        start = t2 - 86400;
    else if (now <= t2)
        start = t1;
    else
        start = t2;
    // One end inside the event's dates is enough, so a period that began shortly before the event
    // still counts.
    if (!valid(start) && !valid(start + d)) return false;
    return now < start + d;
}

bool PlanEventLogic::isBonusTimeNow(const MPlanEvent& event) {
    return planeventdetail::bonusTimeAt(event, TimeSyncLogic::getInstance()->getSyncedUnixTime());
}
