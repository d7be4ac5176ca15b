/*
 * Keys story rewards by dearnessStoryRewardId; storyId and the needed total level are ordinary
 * fields, not part of the key.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MDearnessStoryReward.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDearnessStoryRewardDao
    : public GameDataDao<MDearnessStoryRewardDao, MDearnessStoryReward, std::int64_t> {
public:
    static Key keyOf(const MDearnessStoryReward& r) { return Key(r.dearnessStoryRewardId); }
};
