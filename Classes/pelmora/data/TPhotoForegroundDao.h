#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TPhotoForeground.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TPhotoForegroundDao : public GameDataDao<TPhotoForegroundDao, TPhotoForeground, std::int64_t, int> {
public:
    static Key keyOf(const TPhotoForeground& r) { return Key(r.accountId, r.photoForegroundId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
