/*
 * Converts between server date texts, Unix seconds and local calendar fields, and builds the
 * player's texts for spans and weekdays from language ids. The text overloads parse first and hand
 * over to their overload on seconds, so each rule is written once. Game-day questions all come
 * down to getGameStartTimeOfDay: two moments share a game day when their starts are less than
 * 86400 seconds apart. Nothing is kept between calls; the day boundary is read from the app config
 * each time.
 */
#include "Classes/pelmora/data/DateUtil.h"

#include <ctime>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {
std::int64_t parseLocal(const std::string& text, const char* fmt) {
    std::tm tm{};
    strptime(text.c_str(), fmt, &tm); // a partial read keeps what it read
    // A negative flag lets mktime work out whether daylight saving applies on that date; the zero
    // of the empty record would claim standard time.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::tm localOf(std::int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    // localtime_r fills this call's own record, while localtime would hand out one static record
    // that another thread may overwrite.
    localtime_r(&tt, &tm);
    return tm;
}

using cnlang::lang;
std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}
} // namespace

std::int64_t DateUtil::timeValueOf(const std::string& text) {
    std::int64_t t = parseLocal(text, "%Y-%m-%d %H:%M:%S");
    // mktime reports failure as -1, so that value triggers the second try with the limited date.
    if (t != -1) return t;
    return parseLocal(PelmoraTimeUtils::clampDate(text), "%Y-%m-%d %H:%M:%S");
}

std::int64_t DateUtil::timeValueOfSeparateSlash(const std::string& text) {
    return parseLocal(text, "%Y/%m/%d %H:%M:%S");
}

std::tm DateUtil::convertTimestampStringToTm(const std::string& text) {
    return localOf(timeValueOf(text));
}

std::string DateUtil::format(const char* strftimeFormat, std::int64_t time) {
    std::tm tm = localOf(time);
    char buffer[256];
    // strftime returns 0 when the result does not fit the 256 bytes, which gives an empty text
    // here.
    size_t n = std::strftime(buffer, sizeof buffer, strftimeFormat ? strftimeFormat : "", &tm);
    return std::string(buffer, n);
}

bool DateUtil::isStillValidNow(std::int64_t t, std::int64_t start, std::int64_t end) {
    return start <= t && t <= end;
}
bool DateUtil::isStillValidNow(std::int64_t t, const std::string& start, const std::string& end) {
    return isStillValidNow(t, timeValueOf(start), timeValueOf(end));
}

std::int64_t DateUtil::getGameStartTimeOfDay(std::int64_t t) {
    int m = PelmoraAppConfig::getAsInt(APP_CONFIG_DATE_BOUNDARY_DIFFERENCE, 0);
    std::tm tm = localOf(t);
    // Before the boundary the moment still belongs to the previous game day. With m = 240, 03:30
    // is minute 210, so the start is 04:00 of the day before. On the first of a month the day
    // becomes 0, which mktime turns into the last day of the month before.
    if (tm.tm_hour * 60 + tm.tm_min < m) tm.tm_mday -= 1;
    tm.tm_hour = 0;
    // Minutes above 59 are allowed: mktime carries 240 into 04:00.
    tm.tm_min = m;
    tm.tm_sec = 0;
    return static_cast<std::int64_t>(std::mktime(&tm));
}
std::int64_t DateUtil::getGameStartTimeOfDay(const std::string& text) {
    return getGameStartTimeOfDay(timeValueOf(text));
}

// Counts boundaries crossed, not full 24 hours: with a boundary at 04:00, Monday 23:00 to Tuesday
// 03:00 gives 0 and to Tuesday 05:00 gives 1. The result is negative when b lies on an earlier
// game day.
std::int64_t DateUtil::getElapsedGameDays(std::int64_t a, std::int64_t b) {
    return (getGameStartTimeOfDay(b) - getGameStartTimeOfDay(a)) / 86400;
}
std::int64_t DateUtil::getElapsedGameDays(const std::string& a, const std::string& b) {
    return getElapsedGameDays(timeValueOf(a), timeValueOf(b));
}
std::int64_t DateUtil::getElapsedGameDays(std::int64_t a) {
    return getElapsedGameDays(a, now());
}
std::int64_t DateUtil::getElapsedGameDays(const std::string& a) {
    return getElapsedGameDays(timeValueOf(a));
}
bool DateUtil::isGameSameDay(std::int64_t a, std::int64_t b) {
    return getElapsedGameDays(a, b) == 0;
}
bool DateUtil::isGameSameDay(const std::string& a, const std::string& b) {
    return getElapsedGameDays(a, b) == 0;
}
bool DateUtil::isGameToday(std::int64_t t) {
    return isGameSameDay(t, now());
}
bool DateUtil::isGameToday(const std::string& text) {
    return isGameToday(timeValueOf(text));
}

std::string DateUtil::pastTimeString(std::int64_t start, std::int64_t end) {
    // Reply dates may lie centuries apart: the difference is clamped before it becomes an int.
    int s =
        saturate::clamp<int>(std::difftime(static_cast<std::time_t>(end), static_cast<std::time_t>(start)));
    if (s < 60) return lang("02595");
    if (s < 3600) return PelmoraFormat::format(lang("02596"), s / 60);
    if (s < 86400) return PelmoraFormat::format(lang("02597"), s / 3600);
    // 2678399 is one second short of 31 days, so the day text below ends at 30.
    if (s > 2678399) return lang("02599");
    return PelmoraFormat::format(lang("02598"), s / 86400);
}

std::string DateUtil::timeSpanString(std::int64_t s) {
    // Units are cut, not rounded: 7199 seconds read as 1 hour. Negative spans also take this first
    // text.
    if (s < 60) return lang("02603");
    if (s < 3600) return PelmoraFormat::format(lang("02604"), s / 60);
    if (s < 86400) return PelmoraFormat::format(lang("02605"), s / 3600);
    return PelmoraFormat::format(lang("02606"), s / 86400);
}

std::string DateUtil::remainTimeString(std::int64_t seconds) {
    return PelmoraFormat::format(lang("02600"), timeSpanString(seconds));
}

std::string DateUtil::remainTimeStringForParty(std::int64_t s) {
    // Whole days are dropped: 90000 seconds leave 3600, shown as 1 hour and 0 minutes.
    std::int64_t r = s % 86400;
    std::int64_t h = r / 3600;
    std::int64_t m = (r % 3600) / 60;
    if (h > 0) return PelmoraFormat::format(lang("02602"), h, m);
    return PelmoraFormat::format(lang("02601"), m);
}

std::string DateUtil::getWeekDayByIndex(int index) {
    static const char* const kIds[] = {"10348", "10349", "10350", "10351", "10352", "10353", "10354"};
    // The index counts from 0 for Sunday as tm_wday does; the range test guards the array and
    // gives other values a text of their own.
    if (index < 0 || index > 6) return lang("10355");
    return lang(kIds[index]);
}

std::string DateUtil::getWeekDay(std::int64_t time) {
    return getWeekDayByIndex(localOf(time).tm_wday);
}
