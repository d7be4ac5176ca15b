/*
 * Keeps the abnormal conditions of an enemy in a map with one entry per type, and passes battle
 * events on to them. Each event first reaches every condition and then checkEnd drops those that
 * have become inactive. Conditions enter by two ways: addCondition builds them from a parameter
 * through a constructor table, and loadFromData rebuilds them from saved maps through
 * ConditionFactory. A new type has to be entered in both.
 */
#include "Classes/pelmora/logic/ConditionManager.h"

#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/logic/SkillData.h"

// Only the number is copied, so the parameter may go away afterwards. Null gives 0 turns.
ConditionAddTurn::ConditionAddTurn(const AddTurnConditionParameter* parameter)
    : _value(parameter ? parameter->turns : 0) {}

// Leaves out the active flag: a condition restored from this map starts active. The key "addTurn"
// must match the one read in createConditionWithSaveData.
engine::Value ConditionAddTurn::putBack() {
    return engine::Value(
        engine::ValueMap{{"abnormalConditionType", kAbnormalConditionAddTurn}, {"addTurn", _value}});
}

std::unique_ptr<AddTurnConditionParameter> ConditionAddTurn::createAddTurnConditionParameter(int turns) {
    return std::make_unique<AddTurnConditionParameter>(turns);
}

std::unique_ptr<ConditionAddTurn> ConditionAddTurn::createConditionWithSaveData(const engine::ValueMap& map) {
    auto it = map.find("addTurn");
    const AddTurnConditionParameter p(it == map.end() ? 0 : it->second.asInt());
    return std::make_unique<ConditionAddTurn>(&p);
}

std::unique_ptr<BaseCondition> ConditionFactory::createConditionWithSaveData(AbnormalConditionType type,
                                                                             const engine::ValueMap& map) {
    if (type == kAbnormalConditionAddTurn) return ConditionAddTurn::createConditionWithSaveData(map);
    return nullptr;
}

namespace {

using ConditionConstructor = std::unique_ptr<BaseCondition> (*)(const BaseConditionParameter*);

std::unique_ptr<BaseCondition> constructAddTurn(const BaseConditionParameter* parameter) {
    // A parameter of another kind makes the cast give null, which the constructor turns into a
    // condition with 0 turns.
    return std::make_unique<ConditionAddTurn>(dynamic_cast<const AddTurnConditionParameter*>(parameter));
}

const std::map<AbnormalConditionType, ConditionConstructor>& conditionConstructors() {
    static const std::map<AbnormalConditionType, ConditionConstructor> table{
        {kAbnormalConditionAddTurn, &constructAddTurn}};
    return table;
}

} // namespace

// The result tells whether the type is known, not whether something was added: adding 2 turns and
// then 3 gives true twice, and getValue stays 2.
bool ConditionManager::addCondition(AbnormalConditionType type, const BaseConditionParameter* parameter) {
    const auto& constructors = conditionConstructors();
    auto constructor = constructors.find(type);
    if (constructor == constructors.end()) return false;
    // A present condition stays as it is; the one built here is then dropped.
    _conditions.try_emplace(type, constructor->second(parameter));
    return true;
}

void ConditionManager::removeCondition(AbnormalConditionType type) {
    _conditions.erase(type);
}

bool ConditionManager::hasCondition(AbnormalConditionType type) const {
    return _conditions.count(type) != 0;
}

// 0 can mean no condition or one whose value is 0; hasCondition tells them apart.
int ConditionManager::getValue(AbnormalConditionType type) const {
    auto it = _conditions.find(type);
    return it == _conditions.end() ? 0 : it->second->getValue();
}

void ConditionManager::onDamaged() {
    for (auto& [type, c] : _conditions)
        c->onDamaged();
    // Ending is left until after the loop, since erasing the current entry inside a range-based
    // for would invalidate its iterator.
    checkEnd();
}
// This event ends the add-turn condition: its handler clears the active flag and checkEnd then
// erases it.
void ConditionManager::onAttacked() {
    for (auto& [type, c] : _conditions)
        c->onAttacked();
    checkEnd();
}
void ConditionManager::onTurnEnd() {
    for (auto& [type, c] : _conditions)
        c->onTurnEnd();
    checkEnd();
}
void ConditionManager::onTurnStart() {
    for (auto& [type, c] : _conditions)
        c->onTurnStart();
    checkEnd();
}

void ConditionManager::checkEnd() {
    for (auto it = _conditions.begin(); it != _conditions.end();) {
        // erase returns the next entry, so the iterator advances in just one of the two branches.
        if (!it->second->getActive())
            it = _conditions.erase(it);
        else
            ++it;
    }
}

AbnormalConditionType ConditionManager::skillTypeToConditionType(const SkillEffectData& effect) {
    // The None answer has no constructor, so addCondition refuses it.
    return effect.skillType == SKILL_TYPE_ADD_TURN ? kAbnormalConditionAddTurn : kAbnormalConditionNone;
}

engine::Value ConditionManager::putBack() const {
    engine::ValueVector list;
    for (const auto& [type, c] : _conditions)
        list.push_back(c->putBack());
    return engine::Value(std::move(list));
}

// Adds to what is already there: nothing is cleared first, and data that is not a list changes
// nothing.
void ConditionManager::loadFromData(const engine::Value& data, GameObject*) {
    if (data.getType() != engine::Value::Type::VECTOR) return;
    for (const engine::Value& v : data.asValueVector()) {
        const engine::ValueMap& m = v.asValueMap();
        auto it = m.find("abnormalConditionType");
        const auto type = static_cast<AbnormalConditionType>(it == m.end() ? 0 : it->second.asInt());
        // A type the factory does not know gives null and is skipped. Unlike addCondition, a
        // loaded condition replaces the present one, so of two entries with one type the last
        // wins.
        if (auto condition = ConditionFactory::createConditionWithSaveData(type, m))
            _conditions[type] = std::move(condition);
    }
}
