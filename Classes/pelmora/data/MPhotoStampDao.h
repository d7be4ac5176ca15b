/*
 * Keys the stamp table by photoStampId alone, with no second part.
 */
#pragma once
#include "Classes/pelmora/data/MPhotoStamp.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPhotoStampDao : public GameDataDao<MPhotoStampDao, MPhotoStamp, int> {
public:
    static Key keyOf(const MPhotoStamp& r) { return Key(r.photoStampId); }
};
