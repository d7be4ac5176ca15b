#include "Classes/pelmora/data/MItemCustomDao.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"

std::vector<MItem> MItemCustomDao::selectByItemType(int itemType) {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::vector<MItem> items;
    auto [it, end] = MItemDao::selectAll();
    for (; it != end; ++it) {
        const MItem& item = it->second;
        if (item.itemType != itemType) continue;
        if (!item.validStartDate.empty() && !item.validEndDate.empty() &&
            (now < DateUtil::timeValueOf(item.validStartDate) ||
             now > DateUtil::timeValueOf(item.validEndDate)))
            continue;
        items.push_back(item);
    }
    return items;
}
