/*
 * Shows the price of an exchange in one medal item. The item is looked up once, and that row
 * supplies both the icon and the id for the owned count, so an item without a valid row shows 0
 * owned.
 */
#include "Classes/pelmora/parts/event/MedalNecessary.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

void MedalNecessary::setupItem(std::int64_t itemId, int needCount) {
    const MItem& item = MItemCustomDao::selectValidById(itemId);
    if (getObject("medal_icon"))
        setBtnimg(
            "medal_icon",
            PelmoraResourceUtil::getJewelImagePath(item, PelmoraResourceUtil::JEWEL_IMAGE_MEDIUM).c_str());
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    const int owned = item.itemId != 0 && TUserItemDao::isById(account, item.itemId)
                          ? TUserItemDao::selectById(account, item.itemId).num
                          : 0;
    setText("user_count", PelmoraFormat::format("%d", owned));
    setText("need_count", PelmoraFormat::format("/%d", needCount));
    // Measured after both texts are set, since the widths depend on them. With widths 30 and 50
    // the owned number goes to x = -40 and the needed one to -10, which centres left-anchored
    // labels on 0.
    const float wu = getNodeContentSizeWidth("user_count");
    const float wn = getNodeContentSizeWidth("need_count");
    setNodePositionX("user_count", -(wu + wn) * 0.5f);
    setNodePositionX("need_count", -(wu + wn) * 0.5f + wu);
    setTextColor("user_count", owned < needCount ? engine::Color3B(204, 85, 68) : engine::Color3B(64, 38, 0));
}
