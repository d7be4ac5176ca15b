/*
 * Decides whether a dated condition is on at a given time, how long it still lasts, and how many
 * seconds of a range fall into its daily window. A row combines a span of dates, a start and end
 * time within the day, and a switch per weekday. Days and clock times follow the device's local
 * time zone, so each check converts the time to local fields and back.
 */
#include "Classes/pelmora/data/DateActivationConditionLogic.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MDateActivationConditionDao.h"

namespace {

std::tm localOf(long t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return tm;
}

// The moment on time's local day at the "h:m:s" text; 0 for a text of fewer than
// three parts. Out-of-range parts normalise (24:00:00 is the next midnight).
long timeOfDay(long time, const std::string& text) {
    std::vector<long> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t colon = text.find(':', start);
        // After the last colon the length is far too large, and substr cuts it to the rest of the
        // text. An empty part reads as 0.
        parts.push_back(std::strtol(text.substr(start, colon - start).c_str(), nullptr, 10));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (parts.size() < 3) return 0;
    std::tm tm = localOf(time);
    tm.tm_hour = static_cast<int>(parts[0]);
    tm.tm_min = static_cast<int>(parts[1]);
    tm.tm_sec = static_cast<int>(parts[2]);
    // The day's own year: held at 2037, every window of a later year would lie in the past.
    return static_cast<long>(std::mktime(&tm));
}

bool dayIsOn(const MDateActivationCondition& row, long time) {
    // tm_wday counts from Sunday as 0, so week[0] is Sunday. A day beyond the end of a shorter
    // list counts as off.
    int day = localOf(time).tm_wday;
    return day >= 0 && day < static_cast<int>(row.week.size()) &&
           row.week[static_cast<std::size_t>(day)] != 0;
}

long nextMidnight(long time) {
    std::tm tm = localOf(time);
    // mktime carries hour 24 over to 0:00 of the following day, across month and year ends too.
    tm.tm_hour = 24;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    long next = static_cast<long>(std::mktime(&tm));
    return next > time ? next : time + 86400; // never loop on a failed conversion
}

} // namespace

bool DateActivationConditionLogic::isActive(int dateActivationId, long time) {
    const MDateActivationCondition& row = MDateActivationConditionDao::selectById(dateActivationId);
    // The start second belongs to the span, the end second does not.
    if (time < row.startDate || time >= row.endDate) return false;
    long c = timeOfDay(time, row.startTime);
    long d = timeOfDay(time, row.endTime);
    // Equal start and end times mean no limit within the day. Otherwise the end is exclusive: for
    // 10:00:00 to 12:00:00, 10:00:00 is on and 12:00:00 is off.
    if (c != d && (time >= d || time < c)) return false;
    return dayIsOn(row, time);
}

long DateActivationConditionLogic::getSpanRemainTime(int dateActivationId, long time) {
    // Turns negative once the end date has passed.
    return static_cast<long>(MDateActivationConditionDao::selectById(dateActivationId).endDate) - time;
}

long DateActivationConditionLogic::getPartRemainTime(int dateActivationId, long time) {
    return timeOfDay(time, MDateActivationConditionDao::selectById(dateActivationId).endTime) - time;
}

long DateActivationConditionLogic::calcIntersection(int dateActivationId, long from, long to) {
    const MDateActivationCondition& row = MDateActivationConditionDao::selectById(dateActivationId);
    long sum = 0;
    // Goes day by day: the first step starts at from, later ones at midnight. With a window of
    // 10:00 to 12:00 on every day, Monday 11:00 to Tuesday 11:30 gives 3600 + 5400 = 9000. The
    // row's start and end dates are not applied here.
    for (long t = from; t < to; t = nextMidnight(t)) {
        if (!dayIsOn(row, t)) continue;
        long e = std::max(timeOfDay(t, row.startTime), t);
        long f = std::min(timeOfDay(t, row.endTime), to);
        if (e < f) sum += f - e;
    }
    return sum;
}
