/*
 * Keys comics by comicId, so a release date does not affect order.
 */
#pragma once
#include "Classes/pelmora/data/MComic.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MComicDao : public GameDataDao<MComicDao, MComic, int> {
public:
    static Key keyOf(const MComic& r) { return Key(r.comicId); }
};
