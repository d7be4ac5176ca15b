/*
 * Turns an end time into the seconds left on the synchronised clock and then into a short text in
 * the largest fitting unit.
 */
#include "Classes/pelmora/logic/MissionLogic.h"

#include <cstdint>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"

int MissionLogic::getRemainTime(long endTime) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    return static_cast<int>(static_cast<std::int64_t>(endTime) - now);
}

std::string MissionLogic::getMissionRemainTimeText(long endTime) {
    return remainTimeText(getRemainTime(endTime));
}

std::string MissionLogic::remainTimeText(int r) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    std::string prefix = texts->getCNLang("03119");
    int number = 1;
    const char* suffix = "03121";
    // 2678399 is one second short of 31 days. From 31 days on, the prefix is dropped and the
    // number stays 1.
    if (r > 2678399) {
        prefix.clear();
        suffix = "03117";
    } else if (r >= 86400) {
        // Division rounds down: 180000 seconds show as 2 days.
        number = r / 86400;
        suffix = "03118";
    } else if (r >= 3600) {
        number = r / 3600;
        suffix = "03120";
    } else if (r >= 120) {
        // Below 120 seconds, negative values included, the number stays 1.
        number = r / 60;
    }
    return prefix + std::to_string(number) + texts->getCNLang(suffix);
}
