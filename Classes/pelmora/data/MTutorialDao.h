/*
 * Keys the tutorials by tutorialId; group and sequence number are ordinary columns.
 */
#pragma once
#include "Classes/pelmora/data/MTutorial.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MTutorialDao : public GameDataDao<MTutorialDao, MTutorial, int> {
public:
    static Key keyOf(const MTutorial& r) { return Key(r.tutorialId); }
};
