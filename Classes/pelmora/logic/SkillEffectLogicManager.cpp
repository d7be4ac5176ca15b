#include "Classes/pelmora/logic/SkillEffectLogicManager.h"

#include <unordered_map>

namespace {
int intOf(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second.asInt();
}

// The low 32 bits of the first "effectApplyParams" element; 0 means until cancelled.
int remainTurnOf(const engine::ValueMap& effect) {
    auto it = effect.find("effectApplyParams");
    if (it == effect.end() || it->second.asValueVector().empty()) return -1;
    const auto turns =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(it->second.asValueVector()[0].asInt64()));
    return turns == 0 ? -1 : turns;
}

class RecoveryByTurn : public ISkillEffectLogic {
public:
    RecoveryByTurn() : ISkillEffectLogic(18, 9) {}
    void init(int ownerIndex, const engine::ValueMap& effect) {
        _ownerIndex = ownerIndex;
        _value = intOf(effect, "skillEffectParam");
        _remainTurn = remainTurnOf(effect);
    }
    engine::ValueMap serialize() const override {
        return {{"_ownerIndex", _ownerIndex}, {"_value", _value}, {"_remainTurn", _remainTurn}};
    }
    bool deserialize(const engine::ValueMap& map) override {
        _ownerIndex = intOf(map, "_ownerIndex");
        _value = intOf(map, "_value");
        _remainTurn = intOf(map, "_remainTurn");
        return true;
    }
    bool merge(int ownerIndex, const engine::ValueMap& effect) override {
        init(ownerIndex, effect);
        return true;
    }
    int getOwnerIndex(const SkillEffectLogicSubKey*) const override { return _ownerIndex; }
    int getValue(const SkillEffectLogicSubKey*) const override { return _value; }
    int getEffectId(const SkillEffectLogicSubKey*) const override { return 0; }
    bool isActive() const override { return _remainTurn > 0 || _remainTurn == -1; }
    void elapseTurn() override {
        if (_remainTurn > 0) --_remainTurn;
    }
    void elapsePlayerPhase() override {}
    void elapseStage() override {}
    std::set<int> getSkillIconTypeSet() override { return {}; }

private:
    int _ownerIndex = 0;
    int _value = 0;
    int _remainTurn = 0;
};

class DamageMonsterByTurn : public ISkillEffectLogic {
public:
    DamageMonsterByTurn() : ISkillEffectLogic(32, 10) {}
    void init(int ownerIndex, const engine::ValueMap& effect) {
        _ownerIndex = ownerIndex;
        _value = intOf(effect, "skillEffectParam");
        _effectId = intOf(effect, "skillEffectId");
    }
    engine::ValueMap serialize() const override {
        return {{"_ownerIndex", _ownerIndex}, {"_value", _value}, {"_effectId", _effectId}};
    }
    bool deserialize(const engine::ValueMap& map) override {
        _ownerIndex = intOf(map, "_ownerIndex");
        _value = intOf(map, "_value");
        _effectId = intOf(map, "_effectId");
        return true;
    }
    bool merge(int ownerIndex, const engine::ValueMap& effect) override {
        init(ownerIndex, effect);
        return true;
    }
    int getOwnerIndex(const SkillEffectLogicSubKey*) const override { return _ownerIndex; }
    int getValue(const SkillEffectLogicSubKey*) const override { return _value; }
    int getEffectId(const SkillEffectLogicSubKey*) const override { return _effectId; }
    bool isActive() const override { return true; }
    void elapseTurn() override {}
    void elapsePlayerPhase() override {}
    void elapseStage() override {}
    std::set<int> getSkillIconTypeSet() override { return {}; }

private:
    int _ownerIndex = 0;
    int _value = 0;
    int _effectId = 0;
};

class DamageCut : public ISkillEffectLogic {
public:
    static constexpr int kAllAttributes = 9999;
    struct Parameter {
        int value = 0;
        int remainTurn = 0;
        int effectId = 0;
        bool isActive() const { return remainTurn > 0 || remainTurn == -1; }
    };

    DamageCut() : ISkillEffectLogic(101, 8) {}
    void init(const engine::ValueMap& effect) {
        const int target = intOf(effect, "skillTargetParam");
        const int key = (target >= 1 && target <= 5) ? target : kAllAttributes;
        _parameters[key] = Parameter{intOf(effect, "skillEffectParam"), remainTurnOf(effect),
                                     intOf(effect, "skillEffectId")};
    }
    engine::ValueMap serialize() const override {
        engine::ValueVector list;
        for (const auto& [attr, p] : _parameters)
            if (p.isActive())
                list.emplace_back(engine::ValueMap{{"attribute", attr},
                                                   {"value", p.value},
                                                   {"remainTurn", p.remainTurn},
                                                   {"effectId", p.effectId}});
        return {{"_parameterMap", std::move(list)}};
    }
    bool deserialize(const engine::ValueMap& map) override {
        auto it = map.find("_parameterMap");
        if (it == map.end()) return false;
        for (const engine::Value& v : it->second.asValueVector()) {
            const engine::ValueMap& m = v.asValueMap();
            _parameters[intOf(m, "attribute")] =
                Parameter{intOf(m, "value"), intOf(m, "remainTurn"), intOf(m, "effectId")};
        }
        return true;
    }
    bool merge(int, const engine::ValueMap& effect) override {
        init(effect);
        return true;
    }
    int getOwnerIndex(const SkillEffectLogicSubKey*) const override { return -1; }
    int getValue(const SkillEffectLogicSubKey* key) const override {
        const int attr = (key && key->attribute != 0) ? key->attribute : kAllAttributes;
        auto it = _parameters.find(attr);
        return (it != _parameters.end() && it->second.isActive()) ? it->second.value : 0;
    }
    int getEffectId(const SkillEffectLogicSubKey* key) const override {
        auto all = _parameters.find(kAllAttributes);
        if (all != _parameters.end() && all->second.isActive() && all->second.effectId > 0)
            return all->second.effectId;
        auto it = _parameters.find(key ? key->attribute : 0);
        return (it != _parameters.end() && it->second.isActive()) ? it->second.effectId : 0;
    }
    bool isActive() const override {
        for (const auto& [attr, p] : _parameters)
            if (p.isActive()) return true;
        return false;
    }
    void elapseTurn() override {
        for (auto& [attr, p] : _parameters)
            if (p.isActive() && p.remainTurn > 0) --p.remainTurn;
    }
    void elapsePlayerPhase() override {}
    void elapseStage() override {}
    std::set<int> getSkillIconTypeSet() override {
        std::set<int> icons;
        for (const auto& [attr, p] : _parameters) {
            if (!p.isActive()) continue;
            if (attr >= 1 && attr <= 5) icons.insert(7 + attr);
            if (attr == kAllAttributes) icons.insert(13);
        }
        return icons;
    }

private:
    std::unordered_map<int, Parameter> _parameters;
};

bool isDamageCutType(int type) {
    return (type >= 8 && type <= 12) || type == 62 || type == 101;
}
} // namespace

std::unique_ptr<ISkillEffectLogic>
SkillEffectLogicFactory::createSkillEffectLogic(int ownerIndex, const engine::ValueMap& effect) {
    const int type = intOf(effect, "skillType");
    if (isDamageCutType(type)) {
        auto logic = std::make_unique<DamageCut>();
        logic->init(effect);
        return logic;
    }
    if (type == 18) {
        auto logic = std::make_unique<RecoveryByTurn>();
        logic->init(ownerIndex, effect);
        return logic;
    }
    if (type == 32) {
        auto logic = std::make_unique<DamageMonsterByTurn>();
        logic->init(ownerIndex, effect);
        return logic;
    }
    return nullptr;
}

std::unique_ptr<ISkillEffectLogic>
SkillEffectLogicFactory::createSkillEffectLogicWithSaveData(int skillType, const engine::ValueMap& map) {
    std::unique_ptr<ISkillEffectLogic> logic;
    if (isDamageCutType(skillType))
        logic = std::make_unique<DamageCut>();
    else if (skillType == 18)
        logic = std::make_unique<RecoveryByTurn>();
    else if (skillType == 32)
        logic = std::make_unique<DamageMonsterByTurn>();
    if (logic && !logic->deserialize(map)) logic.reset();
    return logic;
}

std::unique_ptr<SkillEffectLogicManager> SkillEffectLogicManager::create() {
    return std::make_unique<SkillEffectLogicManager>();
}

std::unique_ptr<SkillEffectLogicManager>
SkillEffectLogicManager::createWithSaveData(const engine::ValueMap& map) {
    auto manager = create();
    if (!manager->deserialize(map)) return nullptr;
    return manager;
}

bool SkillEffectLogicManager::activate(int slotKind, const engine::ValueMap& effect, int ownerIndex) {
    std::unique_ptr<ISkillEffectLogic> logic =
        SkillEffectLogicFactory::createSkillEffectLogic(ownerIndex, effect);
    if (!logic) return false;
    std::unique_ptr<ISkillEffectLogic>& slot = _logics[logic->getSkillType()][slotKind];
    if (slot)
        slot->merge(ownerIndex, effect);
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
            step(logic);
            if (!logic->isActive()) {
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
void SkillEffectLogicManager::elapsePlayerPhase() {
    elapse([](const std::unique_ptr<ISkillEffectLogic>& l) { l->elapsePlayerPhase(); });
}
void SkillEffectLogicManager::elapseStage() {
    elapse([](const std::unique_ptr<ISkillEffectLogic>& l) { l->elapseStage(); });
}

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
        return l->getTargetKind() != targetKind;
    });
}

void SkillEffectLogicManager::invalidate(int slotKind, int targetKind) {
    invalidate([=](int slot, const std::unique_ptr<ISkillEffectLogic>& l) {
        return slot != slotKind || l->getTargetKind() != targetKind;
    });
}

void SkillEffectLogicManager::erase(const std::vector<std::pair<int, int>>& typeAndSlots) {
    for (const auto& [type, slot] : typeAndSlots)
        _logics[type].erase(slot);
}

const SkillEffectLogicManager::SlotMap& SkillEffectLogicManager::getLogicMap(int skillType) const {
    static const SlotMap empty;
    auto it = _logics.find(skillType);
    return it == _logics.end() ? empty : it->second;
}

bool SkillEffectLogicManager::has(int skillType) const {
    for (const auto& [slot, logic] : getLogicMap(skillType))
        if (logic) return true;
    return false;
}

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
        if (int e = l->getEffectId(key); e > 0) id = e;
    })
        ;
    return id;
}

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
        list.emplace_back(
            engine::ValueMap{{"type", l->getSkillType()}, {"slotKind", slot}, {"logic", l->serialize()}});
    })
        ;
    return {{"_skillEffectLogicMap", std::move(list)}};
}

bool SkillEffectLogicManager::deserialize(const engine::ValueMap& map) {
    auto it = map.find("_skillEffectLogicMap");
    if (it == map.end()) return true;
    for (const engine::Value& v : it->second.asValueVector()) {
        const engine::ValueMap& m = v.asValueMap();
        auto logicMap = m.find("logic");
        if (logicMap == m.end()) continue;
        const int type = intOf(m, "type");
        if (auto logic = SkillEffectLogicFactory::createSkillEffectLogicWithSaveData(
                type, logicMap->second.asValueMap()))
            _logics[type][intOf(m, "slotKind")] = std::move(logic);
    }
    return true;
}
