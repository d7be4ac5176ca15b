/*
 * Keys by memoryPieceId and then seqNo, so a picture can have several framings, told apart by
 * number.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/MMemoryPieceCameraWork.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MMemoryPieceCameraWorkDao
    : public GameDataDao<MMemoryPieceCameraWorkDao, MMemoryPieceCameraWork, std::int64_t, int> {
public:
    static Key keyOf(const MMemoryPieceCameraWork& r) { return Key(r.memoryPieceId, r.seqNo); }
};
