/*
 * Keys the opening lines by tweetMessageId; priority and dates take no part in the key.
 */
#pragma once
#include "Classes/pelmora/data/MStudioTweetMessage.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStudioTweetMessageDao : public GameDataDao<MStudioTweetMessageDao, MStudioTweetMessage, int> {
public:
    static Key keyOf(const MStudioTweetMessage& r) { return Key(r.tweetMessageId); }
};
