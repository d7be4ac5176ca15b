/*
 * Keys restrictions by restrictionId, an int, where many sibling tables use 64-bit ids.
 */
#pragma once
#include "Classes/pelmora/data/quest/MQuestRestriction.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MQuestRestrictionDao : public GameDataDao<MQuestRestrictionDao, MQuestRestriction, int> {
public:
    static Key keyOf(const MQuestRestriction& r) { return Key(r.restrictionId); }
};
