#pragma once
// Country queries beyond the key lookup.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/MAreaGroup.h"

class MAreaGroupCustomDao {
public:
    MAreaGroupCustomDao() = delete;
    // The shown countries of a world in key order; without events only those of no event.
    static std::vector<MAreaGroup> selectByWorldId(int worldId, bool includeEvents);
};
