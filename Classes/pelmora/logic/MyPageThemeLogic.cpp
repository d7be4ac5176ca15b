/*
 * Finds the background row for a kind of screen at a given moment. Each row passes through three
 * filters in turn: scene, overall period and daily window. The daily times are placed on today's
 * local date to compare them with the synchronised time.
 */
#include "Classes/pelmora/logic/MyPageThemeLogic.h"

#include <ctime>

#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MTopBackgroundDao.h"

namespace {
// The year is not held at 2037: a later year's windows would all lie in the past.
std::int64_t toLocal(std::tm tm) {
    // Minus one lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

// The date of day with the time of day of a window bound.
std::int64_t atTimeOf(const std::tm& day, const std::string& timeOfDay) {
    const std::tm t = PelmoraTimeUtils::createTimeStringToTm(timeOfDay);
    std::tm at = day;
    at.tm_hour = t.tm_hour;
    at.tm_min = t.tm_min;
    at.tm_sec = t.tm_sec;
    return toLocal(at);
}
} // namespace

MTopBackground MyPageThemeLogic::getCurrentMyPageTheme(BackgroundSceneType type) {
    return getCurrentMyPageTheme(type, TimeSyncLogic::getInstance()->getSyncedUnixTime());
}

MTopBackground MyPageThemeLogic::getCurrentMyPageTheme(BackgroundSceneType type, std::int64_t now) {
    const std::time_t nowT = static_cast<std::time_t>(now);
    std::tm today{};
    localtime_r(&nowT, &today);
    std::tm midnight = today;
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    std::tm nextDay = midnight;
    // Hour 24 is out of range on purpose: mktime turns 31 January 24:00 into 1 February 00:00.
    nextDay.tm_hour = 24;
    {
        // Normalise the next day's date (month and year ends).
        std::tm n = nextDay;
        n.tm_isdst = -1;
        const std::time_t t = std::mktime(&n);
        localtime_r(&t, &nextDay);
    }

    auto [begin, end] = MTopBackgroundDao::selectAll();
    // Walks from the back so that the last fitting row wins. The step comes first because end
    // itself cannot be read.
    for (auto it = end; it != begin;) {
        --it;
        const MTopBackground& row = it->second;
        if (row.scene != type) continue;
        // An empty bound leaves that side of the period open.
        if (!row.showStartDatetime.empty() &&
            now < PelmoraTimeUtils::zonedTextToLocalTime(row.showStartDatetime))
            continue;
        if (!row.showEndDatetime.empty() && PelmoraTimeUtils::zonedTextToLocalTime(row.showEndDatetime) < now)
            continue;
        const std::int64_t start = atTimeOf(today, row.showStartTime);
        std::int64_t finish = atTimeOf(today, row.showEndTime);
        // A window that ends earlier in the day than it starts runs past midnight: 22:00 to 02:00
        // finishes at 02:00 tomorrow.
        if (start > finish) finish = atTimeOf(nextDay, row.showEndTime);
        if (start <= now && now <= finish) return row;
    }
    return MTopBackground{};
}
