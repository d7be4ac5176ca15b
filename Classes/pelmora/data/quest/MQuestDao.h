/*
 * Keys each quest row by questId alone, so a lookup needs only that id.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MQuest.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MQuestDao : public GameDataDao<MQuestDao, MQuest, std::int64_t> {
public:
    static Key keyOf(const MQuest& r) { return Key(r.questId); }
};
