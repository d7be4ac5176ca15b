#pragma once
// Dates of the server ("%Y-%m-%d %H:%M:%S", local time) as Unix seconds, validity
// windows, the game day (it starts app-config 36 minutes after local midnight) and
// the player-visible texts of elapsed, remaining time and weekdays.
#include <cstdint>
#include <ctime>
#include <string>

class DateUtil {
public:
    DateUtil() = delete;

    // -1 when unreadable, also after the year has been limited to 2037.
    static std::int64_t timeValueOf(const std::string& text);
    static std::int64_t timeValueOfSeparateSlash(const std::string& text);
    static std::tm convertTimestampStringToTm(const std::string& text);
    static std::string format(const char* strftimeFormat, std::int64_t time);

    // start <= t <= end.
    static bool isStillValidNow(std::int64_t t, std::int64_t start, std::int64_t end);
    static bool isStillValidNow(std::int64_t t, const std::string& start, const std::string& end);

    static std::int64_t getGameStartTimeOfDay(std::int64_t t);
    static std::int64_t getGameStartTimeOfDay(const std::string& text);
    static std::int64_t getElapsedGameDays(std::int64_t a, std::int64_t b);
    static std::int64_t getElapsedGameDays(const std::string& a, const std::string& b);
    static std::int64_t getElapsedGameDays(std::int64_t a);
    static std::int64_t getElapsedGameDays(const std::string& a);
    static bool isGameSameDay(std::int64_t a, std::int64_t b);
    static bool isGameSameDay(const std::string& a, const std::string& b);
    static bool isGameToday(std::int64_t t);
    static bool isGameToday(const std::string& text);

    static std::string pastTimeString(std::int64_t start, std::int64_t end);
    static std::string timeSpanString(std::int64_t seconds);
    static std::string remainTimeString(std::int64_t seconds);
    static std::string remainTimeStringForParty(std::int64_t seconds);
    static std::string getWeekDayByIndex(int index);
    static std::string getWeekDay(std::int64_t time);
};
