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
    // The shown, numbered countries of a world whose story period holds now, the highest
    // seqNo first.
    static std::vector<MAreaGroup> findAreaGroupListToLatestOrder(int worldId);
};
