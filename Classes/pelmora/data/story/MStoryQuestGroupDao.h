/*
 * Both ids form the key, so one story can have several quest groups without equal keys.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/MStoryQuestGroup.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStoryQuestGroupDao
    : public GameDataDao<MStoryQuestGroupDao, MStoryQuestGroup, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const MStoryQuestGroup& r) { return Key(r.storyId, r.questGroupId); }
};
