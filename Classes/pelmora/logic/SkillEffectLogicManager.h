#pragma once
// Timed skill effects held by the party or by one prince: per skill type and slot kind
// one logic (damage cut by attribute, recovery by turn, damage to the enemies by turn),
// aged at the end of each turn, player phase and stage, and saved as one map. Effects come
// in their saved map form ("skillType", "skillTargetType", "skillEffectId",
// "skillEffectParam", "skillTargetParam", "effectApplyParams").
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Value.h"

struct SkillEffectLogicSubKey {
    int attribute = 0;
    void setAttribute(int v) { attribute = (v >= 0 && v <= 6) ? v : 0; }
};

class ISkillEffectLogic {
public:
    explicit ISkillEffectLogic(int skillType, int targetKind)
        : _skillType(skillType), _targetKind(targetKind) {}
    virtual ~ISkillEffectLogic() = default;
    virtual engine::ValueMap serialize() const = 0;
    virtual bool deserialize(const engine::ValueMap& map) = 0;
    virtual bool merge(int ownerIndex, const engine::ValueMap& effect) = 0;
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

class SkillEffectLogicFactory {
public:
    static std::unique_ptr<ISkillEffectLogic> createSkillEffectLogic(int ownerIndex,
                                                                     const engine::ValueMap& effect);
    static std::unique_ptr<ISkillEffectLogic> createSkillEffectLogicWithSaveData(int skillType,
                                                                                 const engine::ValueMap& map);
};

class SkillEffectLogicManager {
public:
    using SlotMap = std::map<int, std::unique_ptr<ISkillEffectLogic>>;

    static std::unique_ptr<SkillEffectLogicManager> create();
    // Empty when the map cannot be read.
    static std::unique_ptr<SkillEffectLogicManager> createWithSaveData(const engine::ValueMap& map);

    bool activate(int slotKind, const engine::ValueMap& effect, int ownerIndex);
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
    int getEffectId(int skillType, const SkillEffectLogicSubKey* key) const;
    // Status icon types (QuestSkillStatusIconType values) of the active logics of a slot.
    std::set<int> getSkillIconTypeSet(int slotKind) const;

    engine::ValueMap serialize() const;
    bool deserialize(const engine::ValueMap& map);

private:
    std::map<int, SlotMap> _logics;
};
