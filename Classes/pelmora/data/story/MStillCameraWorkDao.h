/*
 * Keys by unit, line and then cameraWorkSeqNo, so several moves on one line remain separate rows.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/story/MStillCameraWork.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStillCameraWorkDao
    : public GameDataDao<MStillCameraWorkDao, MStillCameraWork, std::int64_t, std::int64_t, int> {
public:
    static Key keyOf(const MStillCameraWork& r) { return Key(r.unitId, r.seqNo, r.cameraWorkSeqNo); }
};
