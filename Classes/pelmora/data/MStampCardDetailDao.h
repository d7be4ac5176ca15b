/*
 * Keys stamp positions by two 64-bit ids, the detail id first and the card id second; swapped
 * arguments would still compile.
 */
#pragma once
#include <cstdint>

#include "Classes/pelmora/data/MStampCardDetail.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStampCardDetailDao
    : public GameDataDao<MStampCardDetailDao, MStampCardDetail, std::int64_t, std::int64_t> {
public:
    static Key keyOf(const MStampCardDetail& r) { return Key(r.stampCardDetailId, r.stampCardId); }
};
