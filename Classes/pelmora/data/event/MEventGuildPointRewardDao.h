/*
 * Keys guild rewards by their own id; sortSeq is not in the key, so key order is not sortSeq
 * order.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/event/MEventGuildPointReward.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MEventGuildPointRewardDao
    : public GameDataDao<MEventGuildPointRewardDao, MEventGuildPointReward, std::int64_t> {
public:
    static Key keyOf(const MEventGuildPointReward& r) { return Key(r.eventGuildPointRewardId); }
};
