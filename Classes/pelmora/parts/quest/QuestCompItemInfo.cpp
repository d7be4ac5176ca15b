/*
 * Extracts the day from a date text by parsing the whole text and printing only its date part.
 */
#include "Classes/pelmora/parts/quest/QuestCompItemInfo.h"

#include <cstdio>
#include <ctime>

std::string QuestCompItemInfo::itemGetDay(const std::string& text) {
    std::tm tm{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S%z", &tm);
    if (!end) return {};
    char day[32];
    // tm counts years from 1900 and months from 0, so 124 and 0 print as 2024-01.
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return day;
}
