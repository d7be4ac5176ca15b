/*
 * Finds items by validity and type on top of MItemDao, using the server-synced time. The two Rows
 * searches store the time of the call and an optional type, and test rows only as the caller walks
 * them.
 */
#include "Classes/pelmora/data/MItemCustomDao.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"

bool MItemCustomDao::isValid(const MItem& item, std::int64_t now) {
    // One empty date lifts the whole period: a future start date with no end date does not hold
    // the item back.
    if (item.validStartDate.empty() || item.validEndDate.empty()) return true;
    return DateUtil::timeValueOf(item.validStartDate) <= now &&
           now <= DateUtil::timeValueOf(item.validEndDate);
}

const MItem& MItemCustomDao::selectValidById(std::int64_t itemId) {
    const MItem& item = MItemDao::selectById(itemId);
    // Undated items are settled here, before the synced clock is asked for.
    if (item.validStartDate.empty() || item.validEndDate.empty()) return item;
    return isValid(item, TimeSyncLogic::getInstance()->getSyncedUnixTime()) ? item : MItemDao::NullObject;
}

MItemCustomDao::Rows MItemCustomDao::selectAllValid() {
    // The false turns the type test off in passes(), so the 0 is never compared.
    return Rows(TimeSyncLogic::getInstance()->getSyncedUnixTime(), false, 0);
}

MItemCustomDao::Rows MItemCustomDao::selectByItemType(ItemType itemType) {
    return Rows(TimeSyncLogic::getInstance()->getSyncedUnixTime(), true, static_cast<int>(itemType));
}
