#include "Classes/pelmora/data/ultimate/UltimateDay.h"

#include <ctime>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/ultimate/MUltimateDao.h"

namespace ultimateday {

int dayIndexAt(std::int64_t unixTime, int dayStartHour) {
    const std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    int day = local.tm_wday;
    if (local.tm_hour >= 0 && local.tm_hour < dayStartHour) day = day == 0 ? 6 : day - 1;
    return day;
}

int today() {
    // Without a season row the day starts at midnight.
    return dayIndexAt(TimeSyncLogic::getInstance()->getSyncedUnixTime(),
                      MUltimateDao::selectSeason().receivePresentTime);
}

} // namespace ultimateday
