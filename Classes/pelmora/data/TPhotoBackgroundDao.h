#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TPhotoBackground.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TPhotoBackgroundDao : public GameDataDao<TPhotoBackgroundDao, TPhotoBackground, std::int64_t, int> {
public:
    static Key keyOf(const TPhotoBackground& r) { return Key(r.accountId, r.photoBackgroundId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
