/*
 * Keys the quest group table by questGroupId, at 64 bits; area and route need a scan.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MQuestGroupDao : public GameDataDao<MQuestGroupDao, MQuestGroup, std::int64_t> {
public:
    static Key keyOf(const MQuestGroup& r) { return Key(r.questGroupId); }
};
