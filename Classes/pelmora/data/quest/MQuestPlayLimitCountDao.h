/*
 * Keys limits by questPlayLimitCountId; the record itself names no quest group.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MQuestPlayLimitCount.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MQuestPlayLimitCountDao
    : public GameDataDao<MQuestPlayLimitCountDao, MQuestPlayLimitCount, std::int64_t> {
public:
    static Key keyOf(const MQuestPlayLimitCount& r) { return Key(r.questPlayLimitCountId); }
};
