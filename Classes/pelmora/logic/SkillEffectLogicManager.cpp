/*
 * Creates, ages, cancels and saves timed skill effects. The manager keeps a two-level map, skill
 * type and then slot kind; activating an effect asks the factory for a logic and either stores it
 * or folds the effect into the logic already in that slot. Ageing and cancelling walk the same
 * map, reset the logics that are finished and erase their entries once the walk is over. Saving
 * writes each logic with its type and slot, and reading goes back through the factory, where the
 * type picks the class to restore.
 */
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"

#include "Classes/pelmora/data/ValueMapOf.h"
#include "Classes/pelmora/logic/SkillData.h"

namespace {
// A missing key reads as 0, so a save lacking a number still loads; for a remaining turn count
// that 0 means the effect has run out.
int intOf(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second.asInt();
}

// The low 32 bits of the first "effectApplyParams" element; 0 means until cancelled.
int remainTurnOf(const SkillEffectData& data) {
    // An empty list counts as no limit too, and leaving here keeps the read of element 0 valid.
    if (data.effectApplyParams.empty()) return -1;
    // Only the low half counts: 4294967299 (2^32 + 3) gives 3 turns. A 0 has to become -1 because
    // isActive takes a stored 0 as run out.
    const auto turns = static_cast<std::int32_t>(static_cast<std::uint32_t>(data.effectApplyParams[0]));
    return turns == 0 ? -1 : turns;
}

// skillTargetParam → attribute key: 1 to 5 are one attribute each, anything else all.
int damageCutKeyOf(int targetParam) {
    // For example 3 stays 3, while 0 or 6 becomes 9999.
    return (targetParam >= 1 && targetParam <= 5) ? targetParam : SkillEffectLogicDamageCut::kAllAttributes;
}

// The skill type and target kind come from T's default constructor, not from the map. Null comes
// back only when deserialize refuses, which of the three logics just the damage cut does.
template <class T> std::unique_ptr<T> restored(const engine::ValueMap& map) {
    auto logic = std::make_unique<T>();
    if (!logic->deserialize(map)) return nullptr;
    return logic;
}
} // namespace

// --- recovery by turn ---

std::unique_ptr<SkillEffectLogicRecoveryByTurn>
SkillEffectLogicRecoveryByTurn::create(int ownerIndex, const SkillEffectData& data) {
    auto logic = std::make_unique<SkillEffectLogicRecoveryByTurn>();
    if (!logic->init(ownerIndex, data)) return nullptr;
    return logic;
}

std::unique_ptr<SkillEffectLogicRecoveryByTurn>
SkillEffectLogicRecoveryByTurn::createWithSaveData(const engine::ValueMap& map) {
    return restored<SkillEffectLogicRecoveryByTurn>(map);
}

// Serves both create and merge, so activating again overwrites owner, value and turns instead of
// adding to them: 2 turns left plus a new 3-turn effect gives 3, not 5.
bool SkillEffectLogicRecoveryByTurn::init(int ownerIndex, const SkillEffectData& data) {
    _ownerIndex = ownerIndex;
    _value = data.skillEffectParam;
    _remainTurn = remainTurnOf(data);
    return true;
}

engine::ValueMap SkillEffectLogicRecoveryByTurn::serialize() const {
    return {{"_ownerIndex", _ownerIndex}, {"_value", _value}, {"_remainTurn", _remainTurn}};
}

bool SkillEffectLogicRecoveryByTurn::deserialize(const engine::ValueMap& map) {
    _ownerIndex = intOf(map, "_ownerIndex");
    _value = intOf(map, "_value");
    // The -1 of an unlimited effect is saved and read back as it is. Without the key the logic
    // comes back inactive, and the manager's next ageing pass removes it.
    _remainTurn = intOf(map, "_remainTurn");
    return true;
}

void SkillEffectLogicRecoveryByTurn::elapseTurn() {
    // The test protects both special values: -1 stays unlimited and 0 stays run out. Counting down
    // from 0 would reach -1 and turn a finished effect into an endless one.
    if (_remainTurn > 0) --_remainTurn;
}

// --- damage to the enemies by turn ---

std::unique_ptr<SkillEffectLogicDamageMonsterByTurn>
SkillEffectLogicDamageMonsterByTurn::create(int ownerIndex, const SkillEffectData& data) {
    auto logic = std::make_unique<SkillEffectLogicDamageMonsterByTurn>();
    if (!logic->init(ownerIndex, data)) return nullptr;
    return logic;
}

std::unique_ptr<SkillEffectLogicDamageMonsterByTurn>
SkillEffectLogicDamageMonsterByTurn::createWithSaveData(const engine::ValueMap& map) {
    return restored<SkillEffectLogicDamageMonsterByTurn>(map);
}

// The turn count in effectApplyParams is not read, so this logic holds nothing that ageing could
// change. As merge calls this too, a later effect in the same slot replaces owner, value and
// effect id.
bool SkillEffectLogicDamageMonsterByTurn::init(int ownerIndex, const SkillEffectData& data) {
    _ownerIndex = ownerIndex;
    _value = data.skillEffectParam;
    _effectId = data.skillEffectId;
    return true;
}

engine::ValueMap SkillEffectLogicDamageMonsterByTurn::serialize() const {
    return {{"_ownerIndex", _ownerIndex}, {"_value", _value}, {"_effectId", _effectId}};
}

bool SkillEffectLogicDamageMonsterByTurn::deserialize(const engine::ValueMap& map) {
    _ownerIndex = intOf(map, "_ownerIndex");
    _value = intOf(map, "_value");
    _effectId = intOf(map, "_effectId");
    return true;
}

// --- damage cut ---

std::unique_ptr<SkillEffectLogicDamageCut> SkillEffectLogicDamageCut::create(const SkillEffectData& data) {
    auto logic = std::make_unique<SkillEffectLogicDamageCut>();
    if (!logic->init(data)) return nullptr;
    return logic;
}

std::unique_ptr<SkillEffectLogicDamageCut>
SkillEffectLogicDamageCut::createWithSaveData(const engine::ValueMap& map) {
    return restored<SkillEffectLogicDamageCut>(map);
}

bool SkillEffectLogicDamageCut::init(const SkillEffectData& data) {
    // Replaces the entry of this one key and leaves the others alone. A cut for attribute 2
    // followed by one for attribute 4 leaves both in the logic; a second cut for attribute 2
    // overwrites the first, value and turns alike.
    _parameterMap[damageCutKeyOf(data.skillTargetParam)] =
        Parameter{data.skillEffectParam, remainTurnOf(data), data.skillEffectId};
    return true;
}

engine::ValueMap SkillEffectLogicDamageCut::serialize() const {
    // Parameters that have run out are left out, so they are gone after a save and reload.
    engine::ValueVector list;
    for (const auto& [attr, p] : _parameterMap)
        if (p.isActive())
            list.emplace_back(engine::ValueMap{{"attribute", attr},
                                               {"value", p.value},
                                               {"remainTurn", p.remainTurn},
                                               {"effectId", p.effectId}});
    return valuemapof::mapOf("_parameterMap", engine::Value(std::move(list)));
}

bool SkillEffectLogicDamageCut::deserialize(const engine::ValueMap& map) {
    auto it = map.find("_parameterMap");
    // Only a missing list is refused. An empty one is accepted and gives a logic without cuts,
    // which is inactive.
    if (it == map.end()) return false;
    for (const engine::Value& v : it->second.asValueVector()) {
        const engine::ValueMap& m = v.asValueMap();
        // If an attribute appears twice in the list, the later entry wins.
        _parameterMap[intOf(m, "attribute")] =
            Parameter{intOf(m, "value"), intOf(m, "remainTurn"), intOf(m, "effectId")};
    }
    return true;
}

// Reads exactly one entry. Attribute 3 answers with the cut filed under 3 or 0, without mixing in
// the all-attributes cut; that one is read by passing null or attribute 0.
int SkillEffectLogicDamageCut::getValue(const SkillEffectLogicSubKey* key) const {
    const int attr = (key && key->attribute != 0) ? key->attribute : kAllAttributes;
    auto it = _parameterMap.find(attr);
    return (it != _parameterMap.end() && it->second.isActive()) ? it->second.value : 0;
}

// Unlike getValue, this asks the all-attributes entry first: while it is active with a positive
// id, it hides the id of the key's own attribute. Without a key the second lookup uses 0, a key
// that init does not file anything under.
int SkillEffectLogicDamageCut::getEffectId(const SkillEffectLogicSubKey* key) const {
    auto all = _parameterMap.find(kAllAttributes);
    if (all != _parameterMap.end() && all->second.isActive() && all->second.effectId > 0)
        return all->second.effectId;
    auto it = _parameterMap.find(key ? key->attribute : 0);
    return (it != _parameterMap.end() && it->second.isActive()) ? it->second.effectId : 0;
}

// One live attribute keeps the whole logic alive. Entries that have run out therefore stay in the
// map beside live ones, which is why the readers check each parameter's own isActive.
bool SkillEffectLogicDamageCut::isActive() const {
    for (const auto& [attr, p] : _parameterMap)
        if (p.isActive()) return true;
    return false;
}

void SkillEffectLogicDamageCut::elapseTurn() {
    // Each attribute counts its own turns: with 1 turn on attribute 1 and -1 on all attributes,
    // one step leaves 0 and -1, and the logic stays active.
    for (auto& [attr, p] : _parameterMap)
        if (p.remainTurn > 0) --p.remainTurn;
}

std::set<int> SkillEffectLogicDamageCut::getSkillIconTypeSet() {
    std::set<int> icons;
    for (const auto& [attr, p] : _parameterMap) {
        if (!p.isActive()) continue;
        // Attributes 1 to 5 give icons 8 to 12, so attribute 3 gives 10; the all-attributes cut
        // takes 13.
        if (attr >= 1 && attr <= 5) icons.insert(7 + attr);
        if (attr == kAllAttributes) icons.insert(13);
    }
    return icons;
}

// --- factory ---

std::unique_ptr<ISkillEffectLogic>
SkillEffectLogicFactory::createSkillEffectLogic(int ownerIndex, const SkillEffectData& data) {
    // Several skill types lead to this one class. The owner index is dropped here, and the damage
    // cut answers -1 when asked for its owner.
    if (isDamageCutSkillType(data.skillType)) return SkillEffectLogicDamageCut::create(data);
    if (data.skillType == SKILL_TYPE_RECOVERY_BY_TURN)
        return SkillEffectLogicRecoveryByTurn::create(ownerIndex, data);
    if (data.skillType == SKILL_TYPE_DAMAGE_MONSTER_BY_TURN)
        return SkillEffectLogicDamageMonsterByTurn::create(ownerIndex, data);
    return nullptr;
}

// The type has to come from outside because the logics do not write it into their own maps. Null
// means a type without a timed logic, or a damage cut whose parameter list is missing.
std::unique_ptr<ISkillEffectLogic>
SkillEffectLogicFactory::createSkillEffectLogicWithSaveData(int skillType, const engine::ValueMap& map) {
    if (isDamageCutSkillType(skillType)) return SkillEffectLogicDamageCut::createWithSaveData(map);
    if (skillType == SKILL_TYPE_RECOVERY_BY_TURN)
        return SkillEffectLogicRecoveryByTurn::createWithSaveData(map);
    if (skillType == SKILL_TYPE_DAMAGE_MONSTER_BY_TURN)
        return SkillEffectLogicDamageMonsterByTurn::createWithSaveData(map);
    return nullptr;
}

// --- manager ---

std::unique_ptr<SkillEffectLogicManager> SkillEffectLogicManager::create() {
    return std::make_unique<SkillEffectLogicManager>();
}

std::unique_ptr<SkillEffectLogicManager>
SkillEffectLogicManager::createWithSaveData(const engine::ValueMap& map) {
    auto manager = create();
    if (!manager->deserialize(map)) return nullptr;
    return manager;
}

bool SkillEffectLogicManager::activate(int slotKind, const SkillEffectData& data, int ownerIndex) {
    std::unique_ptr<ISkillEffectLogic> logic =
        SkillEffectLogicFactory::createSkillEffectLogic(ownerIndex, data);
    // Must come before the map access below, which would otherwise create an empty entry for an
    // effect that cannot be held.
    if (!logic) return false;
    // The logic's own type: every damage cut lands under 101.
    std::unique_ptr<ISkillEffectLogic>& slot = _logics[logic->getSkillType()][slotKind];
    // The access above makes a null slot for a new pair, and that tells a first activation from a
    // repeat. On a repeat the logic just built served only to supply its type and is discarded;
    // the stored one takes in the data.
    if (slot)
        slot->merge(ownerIndex, data);
    else
        slot = std::move(logic);
    return true;
}

void SkillEffectLogicManager::elapse(
    const std::function<void(const std::unique_ptr<ISkillEffectLogic>&)>& step) {
    std::vector<std::pair<int, int>> ended;
    for (auto& [type, slots] : _logics) {
        for (auto& [slot, logic] : slots) {
            if (!logic) continue;
            // Stepping comes before the test, so an effect on its last turn drops from 1 to 0 and
            // is removed in the same pass.
            step(logic);
            if (!logic->isActive()) {
                // The type must be read before the reset, which leaves logic null. The entry
                // itself is erased after the walk, since erasing it here would invalidate the
                // loop's iterator.
                ended.emplace_back(logic->getSkillType(), slot);
                logic.reset();
            }
        }
    }
    erase(ended);
}

void SkillEffectLogicManager::elapseTurn() {
    elapse([](const std::unique_ptr<ISkillEffectLogic>& l) { l->elapseTurn(); });
}
// The three logics leave this step empty, so the pass only clears out those already inactive, such
// as one restored with no turns left.
void SkillEffectLogicManager::elapsePlayerPhase() {
    elapse([](const std::unique_ptr<ISkillEffectLogic>& l) { l->elapsePlayerPhase(); });
}
void SkillEffectLogicManager::elapseStage() {
    elapse([](const std::unique_ptr<ISkillEffectLogic>& l) { l->elapseStage(); });
}

// Works in two stages like elapse: logics are destroyed during the walk and their entries erased
// after it. Null slots are not shown to keep, so it may use the pointer without checking.
void SkillEffectLogicManager::invalidate(
    const std::function<bool(int, const std::unique_ptr<ISkillEffectLogic>&)>& keep) {
    std::vector<std::pair<int, int>> dropped;
    for (auto& [type, slots] : _logics) {
        for (auto& [slot, logic] : slots) {
            if (logic && !keep(slot, logic)) {
                dropped.emplace_back(type, slot);
                logic.reset();
            }
        }
    }
    erase(dropped);
}

void SkillEffectLogicManager::invalidate(int targetKind) {
    invalidate([targetKind](int, const std::unique_ptr<ISkillEffectLogic>& l) {
        // The callback answers what stays, hence the inverted test: a matching target kind is
        // dropped.
        return l->getTargetKind() != targetKind;
    });
}

void SkillEffectLogicManager::invalidate(int slotKind, int targetKind) {
    invalidate([=](int slot, const std::unique_ptr<ISkillEffectLogic>& l) {
        // Both must match for a logic to go. With slot 2 and kind 5, a kind 4 logic in slot 2
        // stays, and so does a kind 5 logic in slot 3.
        return slot != slotKind || l->getTargetKind() != targetKind;
    });
}

// Only the slot entries go; a type's inner map stays behind even when empty, so finding a type in
// _logics does not mean that it holds a logic.
void SkillEffectLogicManager::erase(const std::vector<std::pair<int, int>>& typeAndSlots) {
    for (const auto& [type, slot] : typeAndSlots)
        _logics[type].erase(slot);
}

const SkillEffectLogicManager::SlotMap& SkillEffectLogicManager::getLogicMap(int skillType) const {
    // A shared empty map lets an unknown type be answered by reference without inserting anything.
    // For a known type the reference is to the live map and shows later changes.
    static const SlotMap empty;
    auto it = _logics.find(skillType);
    return it == _logics.end() ? empty : it->second;
}

// Tests presence, not activity: a logic restored with no turns left counts until the next ageing
// pass.
bool SkillEffectLogicManager::has(int skillType) const {
    for (const auto& [slot, logic] : getLogicMap(skillType))
        if (logic) return true;
    return false;
}

// The callback receives the owning pointer itself and may reset or replace it, but must not erase
// the entry it is visiting, as the walk still stands on it.
void SkillEffectLogicManager::foreach (
    const std::function<void(int, std::unique_ptr<ISkillEffectLogic>&)>& fn) {
    for (auto& [type, slots] : _logics)
        for (auto& [slot, logic] : slots)
            if (logic) fn(slot, logic);
}

void SkillEffectLogicManager::foreach (
    const std::function<void(int, const std::unique_ptr<ISkillEffectLogic>&)>& fn) const {
    for (const auto& [type, slots] : _logics)
        for (const auto& [slot, logic] : slots)
            if (logic) fn(slot, logic);
}

int SkillEffectLogicManager::getEffectId(int skillType, const SkillEffectLogicSubKey* key) const {
    int id = 0;
    foreach ([&](int, const std::unique_ptr<ISkillEffectLogic>& l) {
        if (l->getSkillType() != skillType || !l->isActive()) return;
        // Ids of 0 or less do not overwrite an earlier hit: slot 1 with 50 and slot 2 with 0 gives
        // 50.
        if (int e = l->getEffectId(key); e > 0) id = e;
    })
        ;
    return id;
}

// Joins the icons of the logics of all types in this slot; the set drops repeats. Of the three
// logics only the damage cut supplies icons.
std::set<int> SkillEffectLogicManager::getSkillIconTypeSet(int slotKind) const {
    std::set<int> icons;
    for (const auto& [type, slots] : _logics) {
        auto it = slots.find(slotKind);
        if (it == slots.end() || !it->second) continue;
        const std::set<int> own = it->second->getSkillIconTypeSet();
        icons.insert(own.begin(), own.end());
    }
    return icons;
}

engine::ValueMap SkillEffectLogicManager::serialize() const {
    engine::ValueVector list;
    foreach ([&](int slot, const std::unique_ptr<ISkillEffectLogic>& l) {
        // Moved in: a braced list would copy the logic's map and the list once more.
        list.emplace_back(valuemapof::mapOf("type", engine::Value(l->getSkillType()), "slotKind",
                                            engine::Value(slot), "logic", engine::Value(l->serialize())));
    })
        ;
    return valuemapof::mapOf("_skillEffectLogicMap", engine::Value(std::move(list)));
}

bool SkillEffectLogicManager::deserialize(const engine::ValueMap& map) {
    auto it = map.find("_skillEffectLogicMap");
    // A save without the list is a manager with no effects, not a failure.
    if (it == map.end()) return true;
    for (const engine::Value& v : it->second.asValueVector()) {
        const engine::ValueMap& m = v.asValueMap();
        auto logicMap = m.find("logic");
        // An entry without its logic map, or one the factory answers with null, is skipped and the
        // rest still load.
        if (logicMap == m.end()) continue;
        const int type = intOf(m, "type");
        // Filed under the logic's own type, as activate does: a damage cut saved under
        // another damage-cut type still answers under 101 and is aged out from there.
        if (auto logic = SkillEffectLogicFactory::createSkillEffectLogicWithSaveData(
                type, logicMap->second.asValueMap()))
            _logics[logic->getSkillType()][intOf(m, "slotKind")] = std::move(logic);
    }
    return true;
}
