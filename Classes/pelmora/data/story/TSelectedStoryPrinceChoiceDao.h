#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoice.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TSelectedStoryPrinceChoiceDao
    : public GameDataDao<TSelectedStoryPrinceChoiceDao, TSelectedStoryPrinceChoice, std::int64_t, int> {
public:
    static Key keyOf(const TSelectedStoryPrinceChoice& r) { return Key(r.accountId, r.choicePrinceStoryId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
