/*
 * Keys the photo background table by photoBackgroundId, the only part of the DAO's int key.
 */
#pragma once
#include "Classes/pelmora/data/MPhotoBackground.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MPhotoBackgroundDao : public GameDataDao<MPhotoBackgroundDao, MPhotoBackground, int> {
public:
    static Key keyOf(const MPhotoBackground& r) { return Key(r.photoBackgroundId); }
};
