/*
 * Keys the default share texts by their id alone, and leaves resetEntities as the base has it.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MDefaultTweetMessage.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDefaultTweetMessageDao : public GameDataDao<MDefaultTweetMessageDao, MDefaultTweetMessage, int> {
public:
    static Key keyOf(const MDefaultTweetMessage& r) { return Key(r.defaultMessageId); }
};
