/*
 * Collects one relationship group's rows by filtering the whole card table.
 */
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardCustomDao.h"

#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"

std::vector<MMemoryPieceRelationshipCard>
MMemoryPieceRelationshipCardCustomDao::selectByRelationshipCardGroupId(int groupId) {
    std::vector<MMemoryPieceRelationshipCard> rows;
    auto [first, last] = MMemoryPieceRelationshipCardDao::selectAll();
    // The full key also needs seqNo, so a group id alone is matched by a scan; an unknown group
    // gives an empty vector.
    for (auto it = first; it != last; ++it)
        if (it->second.relationshipCardGroupId == groupId) rows.push_back(it->second);
    return rows;
}
