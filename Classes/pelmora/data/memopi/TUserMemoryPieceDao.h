#pragma once
#include <cstdint>

#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserMemoryPieceDao : public GameDataDao<TUserMemoryPieceDao, TUserMemoryPiece, std::int64_t> {
public:
    static Key keyOf(const TUserMemoryPiece& r) { return Key(r.userMemoryPieceId); }
    // A player table is always replaced whole; single rows change through updateEntity.
    void resetEntities(const cJSON* table, bool, bool) override {
        GameDataDao::resetEntities(table, false, false);
    }
};
