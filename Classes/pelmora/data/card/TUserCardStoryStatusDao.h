#pragma once
#include <cstdint>

#include "Classes/pelmora/data/card/TUserCardStoryStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserCardStoryStatusDao
    : public GameDataDao<TUserCardStoryStatusDao, TUserCardStoryStatus, std::int64_t, std::int64_t, int> {
public:
    static Key keyOf(const TUserCardStoryStatus& r) { return Key(r.userCardId, r.cardId, r.cardStorySeqNo); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
