/*
 * Keys supporters by quest and NPC together, so one quest can offer several.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MQuestNpc.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MQuestNpcDao : public GameDataDao<MQuestNpcDao, MQuestNpc, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const MQuestNpc& r) { return Key(r.questId, r.npcId); }
};
