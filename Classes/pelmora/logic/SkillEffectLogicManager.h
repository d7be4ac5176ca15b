#pragma once
// Timed skill effects held by the party or by one prince: per skill type and slot kind
// one logic (damage cut by attribute, recovery by turn, damage to the enemies by turn),
// aged at the end of each turn, player phase and stage, and saved as one map.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/SerializableObject.h"
#include "Classes/pelmora/logic/SkillCodes.h"

struct SkillEffectData;

struct SkillEffectLogicSubKey {
    int attribute = 0; // 0: no attribute
    void setAttribute(int v) { attribute = (v >= 0 && v <= 6) ? v : 0; }
};

class ISkillEffectLogic : public SerializableObject {
public:
    ISkillEffectLogic(int skillType, int targetKind) : _skillType(skillType), _targetKind(targetKind) {}
    // Folds a newly activated effect of the same type and slot into this logic.
    virtual bool merge(int ownerIndex, const SkillEffectData& data) = 0;
    // The owner's player index, or -1.
    virtual int getOwnerIndex(const SkillEffectLogicSubKey* key) const = 0;
    virtual int getValue(const SkillEffectLogicSubKey* key) const = 0;
    virtual int getEffectId(const SkillEffectLogicSubKey* key) const = 0;
    virtual bool isActive() const = 0;
    virtual void elapseTurn() = 0;
    virtual void elapsePlayerPhase() = 0;
    virtual void elapseStage() = 0;
    virtual std::set<int> getSkillIconTypeSet() = 0;

    int getSkillType() const { return _skillType; }
    int getTargetKind() const { return _targetKind; }

protected:
    int _skillType;
    int _targetKind;
};

class SkillEffectLogicRecoveryByTurn : public ISkillEffectLogic {
public:
    SkillEffectLogicRecoveryByTurn()
        : ISkillEffectLogic(SKILL_TYPE_RECOVERY_BY_TURN, SKILL_TARGET_KIND_RECOVERY_BY_TURN) {}
    static std::unique_ptr<SkillEffectLogicRecoveryByTurn> create(int ownerIndex,
                                                                  const SkillEffectData& data);
    static std::unique_ptr<SkillEffectLogicRecoveryByTurn> createWithSaveData(const engine::ValueMap& map);
    bool init(int ownerIndex, const SkillEffectData& data);

    engine::ValueMap serialize() const override;
    bool deserialize(const engine::ValueMap& map) override;
    bool merge(int ownerIndex, const SkillEffectData& data) override { return init(ownerIndex, data); }
    int getOwnerIndex(const SkillEffectLogicSubKey*) const override { return _ownerIndex; }
    int getValue(const SkillEffectLogicSubKey*) const override { return _value; }
    int getEffectId(const SkillEffectLogicSubKey*) const override { return 0; }
    bool isActive() const override { return _remainTurn > 0 || _remainTurn == -1; }
    void elapseTurn() override;
    void elapsePlayerPhase() override {}
    void elapseStage() override {}
    std::set<int> getSkillIconTypeSet() override { return {}; }

private:
    int _ownerIndex = 0;
    int _value = 0;
    int _remainTurn = 0; // -1: until cancelled
};

class SkillEffectLogicDamageMonsterByTurn : public ISkillEffectLogic {
public:
    SkillEffectLogicDamageMonsterByTurn()
        : ISkillEffectLogic(SKILL_TYPE_DAMAGE_MONSTER_BY_TURN, SKILL_TARGET_KIND_DAMAGE_MONSTER_BY_TURN) {}
    static std::unique_ptr<SkillEffectLogicDamageMonsterByTurn> create(int ownerIndex,
                                                                       const SkillEffectData& data);
    static std::unique_ptr<SkillEffectLogicDamageMonsterByTurn>
    createWithSaveData(const engine::ValueMap& map);
    bool init(int ownerIndex, const SkillEffectData& data);

    engine::ValueMap serialize() const override;
    bool deserialize(const engine::ValueMap& map) override;
    bool merge(int ownerIndex, const SkillEffectData& data) override { return init(ownerIndex, data); }
    int getOwnerIndex(const SkillEffectLogicSubKey*) const override { return _ownerIndex; }
    int getValue(const SkillEffectLogicSubKey*) const override { return _value; }
    int getEffectId(const SkillEffectLogicSubKey*) const override { return _effectId; }
    // Never runs out; only cancelling ends it.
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

// Every damage-cut skill type lands here, one parameter per attribute key (1 to 5, or
// kAllAttributes), so one logic of a slot gathers the cuts of several attributes.
class SkillEffectLogicDamageCut : public ISkillEffectLogic {
public:
    static constexpr int kAllAttributes = 9999;
    struct Parameter {
        int value = 0;
        int remainTurn = 0; // -1: until cancelled
        int effectId = 0;
        bool isActive() const { return remainTurn > 0 || remainTurn == -1; }
    };

    SkillEffectLogicDamageCut() : ISkillEffectLogic(SKILL_TYPE_DAMAGE_CUT, SKILL_TARGET_KIND_DAMAGE_CUT) {}
    static std::unique_ptr<SkillEffectLogicDamageCut> create(const SkillEffectData& data);
    // Empty when the map has no "_parameterMap".
    static std::unique_ptr<SkillEffectLogicDamageCut> createWithSaveData(const engine::ValueMap& map);
    bool init(const SkillEffectData& data);

    engine::ValueMap serialize() const override;
    bool deserialize(const engine::ValueMap& map) override;
    bool merge(int, const SkillEffectData& data) override { return init(data); }
    int getOwnerIndex(const SkillEffectLogicSubKey*) const override { return -1; }
    int getValue(const SkillEffectLogicSubKey* key) const override;
    int getEffectId(const SkillEffectLogicSubKey* key) const override;
    bool isActive() const override;
    void elapseTurn() override;
    void elapsePlayerPhase() override {}
    void elapseStage() override {}
    std::set<int> getSkillIconTypeSet() override;

private:
    std::unordered_map<int, Parameter> _parameterMap;
};

class SkillEffectLogicFactory {
public:
    static std::unique_ptr<ISkillEffectLogic> createSkillEffectLogic(int ownerIndex,
                                                                     const SkillEffectData& data);
    static std::unique_ptr<ISkillEffectLogic> createSkillEffectLogicWithSaveData(int skillType,
                                                                                 const engine::ValueMap& map);
};

class SkillEffectLogicManager : public SerializableObject {
public:
    using SlotMap = std::map<int, std::unique_ptr<ISkillEffectLogic>>;

    static std::unique_ptr<SkillEffectLogicManager> create();
    // Empty when the map cannot be read.
    static std::unique_ptr<SkillEffectLogicManager> createWithSaveData(const engine::ValueMap& map);

    // False (nothing changes) for a skill type without a timed logic.
    bool activate(int slotKind, const SkillEffectData& data, int ownerIndex);
    void elapseTurn();
    void elapsePlayerPhase();
    void elapseStage();
    void elapse(const std::function<void(const std::unique_ptr<ISkillEffectLogic>&)>& step);
    void invalidate(int targetKind);
    void invalidate(int slotKind, int targetKind);
    // Keeps the logics for which keep answers true.
    void invalidate(const std::function<bool(int, const std::unique_ptr<ISkillEffectLogic>&)>& keep);
    void erase(const std::vector<std::pair<int, int>>& typeAndSlots);
    const SlotMap& getLogicMap(int skillType) const;
    bool has(int skillType) const;
    void foreach (const std::function<void(int, std::unique_ptr<ISkillEffectLogic>&)>& fn);
    void foreach (const std::function<void(int, const std::unique_ptr<ISkillEffectLogic>&)>& fn) const;
    // The last positive effect id in walk order (the highest slot wins).
    int getEffectId(int skillType, const SkillEffectLogicSubKey* key) const;
    // Status icon types (QuestSkillStatusIconType values) of the active logics of a slot.
    std::set<int> getSkillIconTypeSet(int slotKind) const;

    engine::ValueMap serialize() const override;
    bool deserialize(const engine::ValueMap& map) override;

private:
    std::map<int, SlotMap> _logics;
};
