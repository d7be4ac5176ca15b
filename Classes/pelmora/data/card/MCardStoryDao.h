/*
 * Keys stories by card and cardStorySeqNo; the display order in seqNo stays outside.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/MCardStory.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MCardStoryDao : public GameDataDao<MCardStoryDao, MCardStory, std::int64_t, int> {
public:
    static Key keyOf(const MCardStory& r) { return Key(r.cardId, r.cardStorySeqNo); }
};
