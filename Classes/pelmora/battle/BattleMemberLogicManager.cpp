/*
 * Keeps a list of raw pointers to the party's units beside one owned manager of timed skill
 * effects. The turn and phase calls age the shared effects first and then walk the units, handing
 * each the aged manager so that its status icon shows the new state. Only the effects pass through
 * serialize and deserialize; the member list isn't saved, so a restored manager starts without
 * members until addMember is called.
 */
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"

#include <new>

#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"

BattleMemberLogicManager::BattleMemberLogicManager()
    : _skillEffectLogicManager(SkillEffectLogicManager::create()) {}

BattleMemberLogicManager::~BattleMemberLogicManager() = default;

std::unique_ptr<BattleMemberLogicManager> BattleMemberLogicManager::create() {
    return std::unique_ptr<BattleMemberLogicManager>(new (std::nothrow) BattleMemberLogicManager());
}

std::unique_ptr<BattleMemberLogicManager>
BattleMemberLogicManager::createWithSaveData(const engine::ValueMap& map) {
    std::unique_ptr<BattleMemberLogicManager> manager = create();
    if (!manager || !manager->deserialize(map)) return nullptr;
    return manager;
}

void BattleMemberLogicManager::clearMember() {
    for (QuestPlayer* player : _memberList) {
        if (!player) continue;
        // The meter goes first because it is reached through the player, and leaving the scene can
        // release the player's last reference.
        if (engine::Node* meter = player->getSkillMeterNode()) meter->removeFromParent();
        player->removeFromParent();
    }
    _memberList.clear();
}

QuestPlayer* BattleMemberLogicManager::getMember(int playerIndex) const {
    for (QuestPlayer* player : _memberList)
        if (player && player->getPlayerIndex() == playerIndex) return player;
    return nullptr;
}

bool BattleMemberLogicManager::activateSkillEffect(int slotKind, const SkillEffectData& data,
                                                   const QuestPlayer* prince) {
    if (!prince) return false;
    // Only the player index is handed on, so the effect is tied to a number and not to the unit's
    // pointer.
    return _skillEffectLogicManager->activate(slotKind, data, prince->getPlayerIndex());
}

void BattleMemberLogicManager::execByTurn() {
    _skillEffectLogicManager->elapseTurn();
    for (QuestPlayer* player : _memberList) {
        if (!player) continue;
        player->execByTurn();
        player->updateStatusIcon(_skillEffectLogicManager);
    }
}

void BattleMemberLogicManager::execByEndPlayerPhase() {
    _skillEffectLogicManager->elapsePlayerPhase();
    for (QuestPlayer* player : _memberList) {
        if (!player) continue;
        player->execByEndPlayerPhase();
        player->updateStatusIcon(_skillEffectLogicManager);
    }
}

void BattleMemberLogicManager::execByStage() {
    _skillEffectLogicManager->elapseStage();
}

engine::ValueMap BattleMemberLogicManager::serialize() const {
    engine::ValueMap map;
    map["_skillEffectLogicManager"] = engine::Value(_skillEffectLogicManager->serialize());
    return map;
}

bool BattleMemberLogicManager::deserialize(const engine::ValueMap& map) {
    auto it = map.find("_skillEffectLogicManager");
    // A missing or non-map entry counts as success and keeps the current effects. Every path here
    // returns true, so createWithSaveData gives null only when create does.
    if (it == map.end() || it->second.getType() != engine::Value::Type::MAP) return true;
    // Saved effects that cannot be read leave the fresh, empty manager: the party's effects
    // are read through it everywhere, so it never goes missing.
    if (auto restored = SkillEffectLogicManager::createWithSaveData(it->second.asValueMap()))
        _skillEffectLogicManager = std::move(restored);
    return true;
}
