/*
 * Keys rewards by the text dearnessRewardId; the prince and the needed level are not in the key.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MDearnessReward.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MDearnessRewardDao : public GameDataDao<MDearnessRewardDao, MDearnessReward, std::string> {
public:
    static Key keyOf(const MDearnessReward& r) { return Key(r.dearnessRewardId); }
};
