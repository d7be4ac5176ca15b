/*
 * Creates the members' logic manager, bare or from save data, and carries its skill effect state
 * as a single map entry.
 */
#include "Classes/pelmora/Scene/quest/BattleMemberLogicManager.h"

BattleMemberLogicManager* BattleMemberLogicManager::create() {
    return new BattleMemberLogicManager();
}

BattleMemberLogicManager* BattleMemberLogicManager::createWithSaveData(const engine::ValueMap& map) {
    auto* manager = create();
    if (!manager->deserialize(map)) {
        delete manager;
        return nullptr;
    }
    return manager;
}

engine::ValueMap BattleMemberLogicManager::serialize() const {
    engine::ValueMap map;
    // An empty state writes no key, and deserialize leaves the member untouched when the key is
    // missing or its value is not a map.
    if (!_skillEffectLogicManager.empty())
        map["_skillEffectLogicManager"] = engine::Value(_skillEffectLogicManager);
    return map;
}

bool BattleMemberLogicManager::deserialize(const engine::ValueMap& map) {
    auto it = map.find("_skillEffectLogicManager");
    if (it != map.end() && it->second.getType() == engine::Value::Type::MAP)
        _skillEffectLogicManager = it->second.asValueMap();
    return true;
}
