#include "Classes/pelmora/logic/CardMaterialLogic.h"

#include "engine/base/Log.h"

std::vector<std::int64_t>& CardMaterialLogic::goodbyeCardIds() {
    static std::vector<std::int64_t> ids;
    return ids;
}

std::vector<std::int64_t>& CardMaterialLogic::usedMaterialCardIds() {
    static std::vector<std::int64_t> ids;
    return ids;
}

bool CardMaterialLogic::merge(INetworkManager*) {
    if (goodbyeCardIds().empty() && usedMaterialCardIds().empty()) return false;
    // The merge request is not part of this client yet: keep the ids so that nothing
    // the player spent is forgotten, and say so.
    engine::log(engine::LogLevel::Error,
                "CardMaterialLogic::merge: %zu parted and %zu material ids kept, "
                "the merge request is not available",
                goodbyeCardIds().size(), usedMaterialCardIds().size());
    return false;
}
