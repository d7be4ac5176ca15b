/*
 * Keyed by choicePrinceStoryId alone, the same id by which TSelectedStoryPrinceChoice names the
 * chosen row.
 */
#pragma once

#include "Classes/pelmora/data/story/MStoryPrinceChoice.h"
#include "Classes/zelklib/data/GameDataDao.h"

class MStoryPrinceChoiceDao : public GameDataDao<MStoryPrinceChoiceDao, MStoryPrinceChoice, int> {
public:
    static Key keyOf(const MStoryPrinceChoice& r) { return Key(r.choicePrinceStoryId); }
};
