#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TFacilityItemStatus.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TFacilityItemStatusDao
    : public GameDataDao<TFacilityItemStatusDao, TFacilityItemStatus, std::int64_t, int> {
public:
    static Key keyOf(const TFacilityItemStatus& r) { return Key(r.accountId, r.facilityId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
