#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TPhotoStamp.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TPhotoStampDao : public GameDataDao<TPhotoStampDao, TPhotoStamp, std::int64_t, int> {
public:
    static Key keyOf(const TPhotoStamp& r) { return Key(r.accountId, r.photoStampId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
