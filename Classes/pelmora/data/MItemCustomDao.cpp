#include "Classes/pelmora/data/MItemCustomDao.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"

bool MItemCustomDao::isValid(const MItem& item, std::int64_t now) {
    if (item.validStartDate.empty() || item.validEndDate.empty()) return true;
    return DateUtil::timeValueOf(item.validStartDate) <= now &&
           now <= DateUtil::timeValueOf(item.validEndDate);
}

MItemCustomDao::Rows MItemCustomDao::selectAllValid() {
    return Rows(TimeSyncLogic::getInstance()->getSyncedUnixTime(), false, 0);
}

MItemCustomDao::Rows MItemCustomDao::selectByItemType(int itemType) {
    return Rows(TimeSyncLogic::getInstance()->getSyncedUnixTime(), true, itemType);
}
