/*
 * Keys sudden quests by suddenId, so a questGroupId may recur across rows.
 */
#pragma once
#include "Classes/pelmora/data/quest/MSuddenQuestGroup.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MSuddenQuestGroupDao : public GameDataDao<MSuddenQuestGroupDao, MSuddenQuestGroup, int> {
public:
    static Key keyOf(const MSuddenQuestGroup& r) { return Key(r.suddenId); }
};
