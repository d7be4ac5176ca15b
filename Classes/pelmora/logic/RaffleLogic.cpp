/*
 * Compares raffle dates with the synchronised time and formats a period for display, reading the
 * rows and the format text anew on each call.
 */
#include "Classes/pelmora/logic/RaffleLogic.h"

#include <ctime>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/event/MRaffleBoxDao.h"

bool RaffleLogic::isResultTomorrow(const std::string& date) {
    // The synchronised time is broken down in the device's time zone, which therefore decides when
    // the day changes.
    const std::time_t now = static_cast<std::time_t>(TimeSyncLogic::getInstance()->getSyncedUnixTime());
    std::tm today{};
    localtime_r(&now, &today);
    const std::tm day = DateUtil::convertTimestampStringToTm(date);
    return today.tm_mon == day.tm_mon && today.tm_mday == day.tm_mday;
}

std::string RaffleLogic::convertStartEndDateStr(const std::string& start, const std::string& end) {
    const std::string format = CCINIParserManager::getInstance()->getCNLang("01690");
    const auto write = [&format](const std::string& date) {
        const std::tm t = DateUtil::convertTimestampStringToTm(date);
        // tm_mon counts from 0, so January needs the + 1 to print as 1.
        return PelmoraFormat::format(format, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min);
    };
    return write(start) + "~" + write(end);
}

// The start second is included and the end second is not, so a box ending at 100 is already hidden
// at 100.
bool RaffleLogic::isExistActiveRaffleBox() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    auto [row, end] = MRaffleBoxDao::selectAll();
    for (; row != end; ++row)
        if (DateUtil::timeValueOf(row->second.showStartDate) <= now &&
            now < DateUtil::timeValueOf(row->second.showEndDate))
            return true;
    return false;
}
