/*
 * Keys versions by versionId, not by versionCode, so the last key need not be the newest version.
 */
#pragma once
#include "Classes/pelmora/data/MMasterVersion.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MMasterVersionDao : public GameDataDao<MMasterVersionDao, MMasterVersion, int> {
public:
    static Key keyOf(const MMasterVersion& r) { return Key(r.versionId); }
};
