#pragma once
// Date and time-of-day text helpers.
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
};
