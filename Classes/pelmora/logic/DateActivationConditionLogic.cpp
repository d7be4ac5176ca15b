/*
 * Tests a moment against a table row in three steps: the overall date range, the local weekday,
 * then the daily time window. The daily times are turned into real moments on the tested day, so
 * the last step is a plain comparison of timestamps.
 */
#include "Classes/pelmora/logic/DateActivationConditionLogic.h"

#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MDateActivationConditionDao.h"

namespace {

// "hh:mm:ss" applied to the local day of t; fewer than three parts mean midnight.
std::time_t momentOnDay(const std::string& text, std::time_t t) {
    std::vector<int> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ':')) parts.push_back(std::atoi(part.c_str()));
    std::tm day{};
    localtime_r(&t, &day);
    if (day.tm_year > 137) day.tm_year = 137; // a year after 2037 counts as 2037
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    if (parts.size() >= 3) {
        day.tm_hour = parts[0];
        day.tm_min = parts[1];
        day.tm_sec = parts[2];
    }
    // Lets mktime work out daylight saving for that date. It also normalises the fields, so
    // "24:00:00" becomes midnight of the next day.
    day.tm_isdst = -1;
    return std::mktime(&day);
}

} // namespace

bool DateActivationConditionLogic::isActive(int dateActivationId, long unixTime) {
    const MDateActivationCondition& row = MDateActivationConditionDao::selectById(dateActivationId);
    if (unixTime < row.startDate || unixTime >= row.endDate) return false;
    const std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_wday counts from Sunday as 0, so week is indexed from Sunday.
    if (row.week[static_cast<std::size_t>(local.tm_wday)] == 0) return false;
    const std::time_t start = momentOnDay(row.startTime, t);
    const std::time_t end = momentOnDay(row.endTime, t);
    // Equal times mean no daily limit; without this line the half-open test below would admit
    // nothing.
    if (start == end) return true;
    return start <= t && t < end;
}
