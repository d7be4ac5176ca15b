#include "Classes/pelmora/logic/QuestShiftGroup.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

// Remainder with the sign of x; a divisor of 0 leaves x as it is.
std::int64_t modOrSelf(std::int64_t x, std::int64_t n) {
    // x % -1 traps for the smallest x; its remainder is 0 for every x.
    if (n == -1) return 0;
    return n == 0 ? x : x % n;
}

} // namespace

namespace questshift {

int shiftGroupSeq(std::int64_t account, std::int64_t at) {
    const std::int64_t n = PelmoraAppConfig::getAsInt64(APP_CONFIG_ACCOUNT_SPLIT_COUNT, 0);
    const std::int64_t offset = PelmoraAppConfig::getAsInt64(APP_CONFIG_SYSTEM_TIMEZONE_OFFSET, 32400);
    // The offset is a master value: the sum saturates instead of overflowing.
    const std::int64_t days = saturate::add(at, offset) / 86400;
    // The account id comes from a reply and n from a master row: the sums saturate.
    const std::int64_t sum = saturate::add(modOrSelf(account, n), modOrSelf(days, n));
    return static_cast<int>(saturate::add(modOrSelf(sum, n), 1));
}

int shiftGroupSeq() {
    return shiftGroupSeq(PlatformUtils::getAccountId<long long>(),
                         TimeSyncLogic::getInstance()->getSyncedUnixTime());
}

} // namespace questshift
