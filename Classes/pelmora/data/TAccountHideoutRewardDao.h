/*
 * Keeps dearness rewards by account, character and reward.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TAccountHideoutReward.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAccountHideoutRewardDao : public GameDataDao<TAccountHideoutRewardDao, TAccountHideoutReward,
                                                    std::int64_t, std::string, std::string> {
public:
    static Key keyOf(const TAccountHideoutReward& r) {
        // The last two parts are both strings, so swapping them would still compile but give a
        // different key; keep the order account, character, reward.
        return Key(r.accountId, r.characterId, r.dearnessRewardId);
    }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
