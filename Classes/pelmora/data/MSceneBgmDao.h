/*
 * Keys the table by screen and key text together, so one screen can have different music per key.
 */
#pragma once
#include <string>

#include "Classes/pelmora/data/MSceneBgm.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MSceneBgmDao : public GameDataDao<MSceneBgmDao, MSceneBgm, std::string, std::string> {
public:
    static Key keyOf(const MSceneBgm& r) { return Key(r.sceneId, r.sceneKeyParam); }
};
