/*
 * Keys completion items by their own id, so a quest group may have more than one.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/quest/MQuestGroupCompItem.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MQuestGroupCompItemDao : public GameDataDao<MQuestGroupCompItemDao, MQuestGroupCompItem, std::int64_t> {
public:
    static Key keyOf(const MQuestGroupCompItem& r) { return Key(r.questGroupCompItemId); }
};
