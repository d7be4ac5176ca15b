#pragma once
// Date and time-of-day text helpers.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class PelmoraTimeUtils {
public:
    PelmoraTimeUtils() = delete;

    // Pieces between one-character separators; empty pieces are left out.
    static std::vector<std::string> componentsSeparatedByString(const std::string& text,
                                                                const std::string& separator);
    // The date text with its year limited to 2037 (beyond what a 32-bit time holds).
    static std::string clampDate(const std::string& text);
    // A time of day written with the localised morning/afternoon markers (texts 02669,
    // 02670) as hours, minutes and seconds; the date fields stay 0.
    static std::tm createTimeStringToTm(const std::string& text);
    // "h:mm" of an "hh:mm:ss" text ("24:00:00" gives "24:00"); other texts unchanged.
    static std::string convertHHMMSStoHHMM(std::string text);
    // A dated text of themes, sales and title entries: every ".000" removed, the rest read
    // as "%Y-%m-%d %T%z" into an all-zero time (daylight saving off) and converted as the
    // device's local time; a zone suffix is read but not applied. Unreadable parts stay 0,
    // so an empty text gives a moment long past.
    static std::int64_t zonedTextToLocalTime(const std::string& text);
};
