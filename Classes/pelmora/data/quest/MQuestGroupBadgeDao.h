/*
 * Keys badges by questGroupBadgeId, so one quest group can own several rows.
 */
#pragma once
#include "Classes/pelmora/data/quest/MQuestGroupBadge.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MQuestGroupBadgeDao : public GameDataDao<MQuestGroupBadgeDao, MQuestGroupBadge, int> {
public:
    static Key keyOf(const MQuestGroupBadge& r) { return Key(r.questGroupBadgeId); }
};
