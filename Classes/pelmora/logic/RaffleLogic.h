#pragma once
// The raffle's date rules for its apply button and popups. Stateless; the server's clock.
#include <string>

class RaffleLogic {
public:
    // The date falls on today's month and day (the year is not compared).
    static bool isResultTomorrow(const std::string& date);
    // "start~end", each written with the period text's month, day, hour and minute.
    static std::string convertStartEndDateStr(const std::string& start, const std::string& end);
    // A raffle box is shown now: its show start has come and its show end has not.
    static bool isExistActiveRaffleBox();
};
