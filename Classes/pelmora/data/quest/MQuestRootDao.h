/*
 * Keys routes by questRootId, whose order the custom queries inherit from selectAll.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MQuestRoot.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MQuestRootDao : public GameDataDao<MQuestRootDao, MQuestRoot, std::int64_t> {
public:
    static Key keyOf(const MQuestRoot& r) { return Key(r.questRootId); }
};
