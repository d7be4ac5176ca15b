/*
 * Turns reward entries and ranking places into images and texts, and finds a player's row in a
 * ranking list. Nothing is kept between calls here; the caller passes in the part to change or the
 * map to read.
 */
#include "Classes/pelmora/parts/scoremode/ScoreModeRewards.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemCustomDao.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace scoremode {

const MItem& validItem(std::int64_t itemId) {
    return MItemCustomDao::selectValidById(itemId);
}

bool setRewardImage(PartsBaseObj& part, const engine::ValueMap* entry, const std::string& imageMember,
                    const std::string& countMember) {
    // A missing entry gets kind -1, which matches no case and so ends in default. That is why the
    // cases may read entry without testing it.
    const int kind = entry ? PartsBaseObj::getDataInt(*entry, "o") : -1;
    std::string image;
    switch (kind) {
    case 1:
        image = PelmoraResourceUtil::getCardImagePath(PartsBaseObj::getDataLL(*entry, "i"), 1);
        break;
    case 2:
        image =
            resourcenames::join("images/ui/", validItem(PartsBaseObj::getDataLL(*entry, "i")).itemImageId);
        break;
    case 3:
    case 6:
        image = "images/ui/ite_90000002.png";
        break;
    case 5:
    case 999:
        image = "images/ui/ite_90000001.png";
        break;
    case 9:
        image = "images/ui/ite_90000003.png";
        break;
    default:
        part.setNodeVisible(countMember, false);
        part.setNodeVisible(imageMember, false);
        return false;
    }
    part.setImg(imageMember, image);
    return true;
}

long long rewardCount(const engine::ValueMap& entry) {
    // Presence decides, not the value: with "c" at 0 and "count" at 5 the result is 0.
    return entry.count("c") ? PartsBaseObj::getDataLL(entry, "c") : PartsBaseObj::getDataLL(entry, "count");
}

const char* rankImage(int ranking) {
    switch (ranking) {
    case 1:
        return "images/ui/ico_00112.png";
    case 2:
        return "images/ui/ico_00113.png";
    case 3:
        return "images/ui/ico_00114.png";
    default:
        return "images/ui/ico_00115.png";
    }
}

void setRank(PartsBaseObj& part, const std::string& imageMember, const std::string& textMember, int ranking) {
    // Cleared first, so a row that showed a number before does not keep it under a medal. Place 2
    // gives a medal and no text, place 4 the plain image and "4".
    part.setText(textMember, "");
    part.setImg(imageMember, rankImage(ranking));
    if (ranking < 1 || ranking > 3) part.setText(textMember, std::to_string(ranking));
}

std::int64_t myAccountId() {
    return PlatformUtils::getAccountId<long long>();
}

const engine::ValueMap* findRow(const engine::ValueVector& rows, std::int64_t accountId) {
    for (const engine::Value& v : rows) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& row = v.asValueMap();
        // The result points into rows, so the list must stay alive and unchanged while it is used.
        if (PartsBaseObj::getDataLL(row, "accountId") == accountId) return &row;
    }
    return nullptr;
}

} // namespace scoremode
