/*
 * Works out how much a memory piece gains beside a related prince. The map gives each related
 * piece a percent chosen by its rarity, and calcRelationShipValue() applies such a percent to a
 * status value.
 */
#include "Classes/pelmora/logic/MemopiStatusLogic.h"

#include <cmath>
#include <unordered_set>

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceRelationshipCardDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/zelklib/utils/Saturate.h"

// A value of 333 with 5 percent gives 333 x 105 = 34965, then 349.65, and the floor makes it 349.
// The result is clamped to the int range.
int MemopiStatusLogic::calcRelationShipValue(int value, int percent) {
    // The product is taken in 64 bits so an odd setting cannot overflow it.
    const std::int64_t product =
        static_cast<std::int64_t>(value) * (static_cast<std::int64_t>(percent) + 100);
    return saturate::clamp<int>(std::floor(static_cast<float>(product) / 100.0f));
}

std::unordered_map<std::int64_t, int> MemopiStatusLogic::getMemoryRelationValueMap(std::int64_t cardId) {
    // Relationship rows are keyed by main card, so the given card is first mapped to its main
    // card.
    const std::int64_t mainCardId = CardSelectLogic::getMainCardId(cardId);
    std::unordered_set<int> groups;
    {
        auto [it, end] = MMemoryPieceRelationshipCardDao::selectAll();
        for (; it != end; ++it)
            if (it->second.mainCardId == mainCardId) groups.insert(it->second.relationshipCardGroupId);
    }
    // Indexed by rarity minus 3, so the order matters: rarity 4 reads the second entry.
    const int byRarity[] = {
        PelmoraAppConfig::getAsInt(
            PelmoraAppConfigKey::APP_CONFIG_MEMORY_PIECE_RARE_RELATIONSHIP_STATUS_UP_PARAM, 0),
        PelmoraAppConfig::getAsInt(
            PelmoraAppConfigKey::APP_CONFIG_MEMORY_PIECE_HIGH_RARE_RELATIONSHIP_STATUS_UP_PARAM, 0),
        PelmoraAppConfig::getAsInt(
            PelmoraAppConfigKey::APP_CONFIG_MEMORY_PIECE_S_RARE_RELATIONSHIP_STATUS_UP_PARAM, 0),
    };
    std::unordered_map<std::int64_t, int> out;
    auto [it, end] = MMemoryPieceDao::selectAll();
    for (; it != end; ++it) {
        const MMemoryPiece& piece = it->second;
        // View type 1 makes a piece related to every prince; otherwise its group must be one the
        // main card belongs to.
        const bool related = piece.relationshipViewType == 1 || groups.count(piece.relationshipCardGroupId);
        // The range test keeps the index within the three entries; related pieces of other
        // rarities get no entry in the map.
        if (related && piece.rare >= 3 && piece.rare <= 5)
            out[piece.memoryPieceId] = byRarity[piece.rare - 3];
    }
    return out;
}
