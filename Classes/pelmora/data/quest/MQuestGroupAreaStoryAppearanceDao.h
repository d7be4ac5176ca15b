/*
 * Keys the cast rows by questGroupId alone, so a quest group has one key here and seqNo plays no
 * part.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MQuestGroupAreaStoryAppearance.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MQuestGroupAreaStoryAppearanceDao
    : public GameDataDao<MQuestGroupAreaStoryAppearanceDao, MQuestGroupAreaStoryAppearance, std::int64_t> {
public:
    static Key keyOf(const MQuestGroupAreaStoryAppearance& r) { return Key(r.questGroupId); }
};
