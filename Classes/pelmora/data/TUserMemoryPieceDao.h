#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/TUserMemoryPiece.h"
#include "Classes/zelklib/data/GameDataDao.h"

class TUserMemoryPieceDao : public GameDataDao<TUserMemoryPieceDao, TUserMemoryPiece, std::int64_t> {
public:
    static Key keyOf(const TUserMemoryPiece& r) { return Key(r.userMemoryPieceId); }
};
