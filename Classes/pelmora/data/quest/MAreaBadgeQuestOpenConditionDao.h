/*
 * Keys badge conditions by area group and quest group together, so (3, 10) and (3, 11) are
 * separate rows of area group 3.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MAreaBadgeQuestOpenCondition.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MAreaBadgeQuestOpenConditionDao
    : public GameDataDao<MAreaBadgeQuestOpenConditionDao, MAreaBadgeQuestOpenCondition, std::int64_t,
                         std::int64_t> {
public:
    static Key keyOf(const MAreaBadgeQuestOpenCondition& r) { return Key(r.areaGroupId, r.openQuestGroupId); }
};
