/*
 * Keys the photo frame table by photoForegroundId alone, matching the single int key type.
 */
#pragma once
#include "Classes/pelmora/data/MPhotoForeground.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPhotoForegroundDao : public GameDataDao<MPhotoForegroundDao, MPhotoForeground, int> {
public:
    static Key keyOf(const MPhotoForeground& r) { return Key(r.photoForegroundId); }
};
