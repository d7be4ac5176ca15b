#include "Classes/pelmora/parts/quest/QuestCompItemInfo.h"

#include <cstdio>
#include <ctime>

std::int64_t QuestCompItemInfo::parseItemGetDate(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6)
        return -1;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    const std::int64_t utc = static_cast<std::int64_t>(timegm(&tm));
    const std::string zone = text.substr(static_cast<std::size_t>(used));
    if (zone.empty() || zone == "Z") return utc;
    const char sign = zone[0];
    int zh = 0, zm = 0;
    if ((sign != '+' && sign != '-') || (std::sscanf(zone.c_str() + 1, "%2d:%2d", &zh, &zm) != 2 &&
                                         std::sscanf(zone.c_str() + 1, "%2d%2d", &zh, &zm) < 1))
        return -1;
    const std::int64_t offset = (zh * 3600 + zm * 60) * (sign == '-' ? -1 : 1);
    return utc - offset;
}
