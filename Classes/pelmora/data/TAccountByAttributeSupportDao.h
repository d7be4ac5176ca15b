#pragma once
#include <cstdint>

#include "Classes/pelmora/data/TAccountByAttributeSupport.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TAccountByAttributeSupportDao
    : public GameDataDao<TAccountByAttributeSupportDao, TAccountByAttributeSupport, std::int64_t,
                         AttributeSupportType> {
public:
    static Key keyOf(const TAccountByAttributeSupport& r) { return Key(r.accountId, r.attributeSupportType); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
