/*
 * Keyed by votingTimeId alone, so a voting time has a single key quest here.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MAwardEventQuest.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MAwardEventQuestDao : public GameDataDao<MAwardEventQuestDao, MAwardEventQuest, int> {
public:
    static Key keyOf(const MAwardEventQuest& r) { return Key(r.votingTimeId); }
};
