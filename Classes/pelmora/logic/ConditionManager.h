#pragma once
// Abnormal conditions on one enemy, one per type. The only one is the add-turn
// condition: it pushes the enemy's attack back and ends when the enemy next attacks.
#include <map>
#include <memory>

#include "Classes/pelmora/data/quest/AbnormalConditionType.h"
#include "engine/base/Value.h"

class GameObject;
struct SkillEffectData;

class BaseConditionParameter {
public:
    virtual ~BaseConditionParameter() = default;
};

class AddTurnConditionParameter : public BaseConditionParameter {
public:
    explicit AddTurnConditionParameter(int turns) : turns(turns) {}
    int turns = 0;
};

class BaseCondition {
public:
    virtual ~BaseCondition() = default;
    virtual void onDamaged() = 0;
    virtual void onAttacked() = 0;
    virtual void onTurnEnd() = 0;
    virtual void onTurnStart() = 0;
    virtual bool getActive() const = 0;
    virtual engine::Value putBack() = 0;
    virtual int getValue() const = 0;
};

class ConditionAddTurn : public BaseCondition {
public:
    explicit ConditionAddTurn(const AddTurnConditionParameter* parameter);
    void onDamaged() override {}
    void onAttacked() override { _active = false; }
    void onTurnEnd() override {}
    void onTurnStart() override {}
    bool getActive() const override { return _active; }
    engine::Value putBack() override;
    int getValue() const override { return _value; }

    static std::unique_ptr<AddTurnConditionParameter> createAddTurnConditionParameter(int turns);
    static std::unique_ptr<ConditionAddTurn> createConditionWithSaveData(const engine::ValueMap& map);

private:
    int _value = 0;
    bool _active = true;
};

class ConditionFactory {
public:
    static std::unique_ptr<BaseCondition> createConditionWithSaveData(AbnormalConditionType type,
                                                                      const engine::ValueMap& map);
};

class ConditionManager {
public:
    // The parameter is only read; the caller keeps it. An existing condition of the
    // type stays as it is (still true).
    bool addCondition(AbnormalConditionType type, const BaseConditionParameter* parameter);
    void removeCondition(AbnormalConditionType type);
    bool hasCondition(AbnormalConditionType type) const;
    int getValue(AbnormalConditionType type) const;
    void onDamaged();
    void onAttacked();
    void onTurnEnd();
    void onTurnStart();
    void checkEnd();
    static AbnormalConditionType skillTypeToConditionType(const SkillEffectData& effect);
    engine::Value putBack() const;
    void loadFromData(const engine::Value& data, GameObject* owner);

private:
    std::map<AbnormalConditionType, std::unique_ptr<BaseCondition>> _conditions;
};
