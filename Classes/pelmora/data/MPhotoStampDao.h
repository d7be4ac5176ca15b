#pragma once
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/MPhotoStamp.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPhotoStampDao : public GameDataDao<MPhotoStampDao, MPhotoStamp, std::int64_t> {
public:
    static Key keyOf(const MPhotoStamp& r) { return Key(r.photoStampId); }
};
