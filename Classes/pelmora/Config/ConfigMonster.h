/*
 * Keeps an enemy as public fields with read-only getters beside some of them. setup fills the
 * stats and drops, while the skills come from their own setup methods, which can be called
 * independently of it. A Skill owns its list of effects, and one with an empty list stands for "no
 * skill" wherever skills are returned.
 */
#pragma once
// One enemy of one battle stage: who it is, its picture and stats, what it drops, the
// skills it can use and the effect layouts drawn behind and in front of it. Never sent;
// its key-value form goes into the battle resume data (skills are rebuilt, not stored).
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

// Declarations are enough here, as both types appear only in reference parameters; the code that
// reads their fields includes the full types.
class MCardSkill;
class MMonsterSkill;

class ConfigMonster : public ConfigBase {
public:
    class SkillEffect {
    public:
        virtual ~SkillEffect() = default;
        int _skillType = 0;
        int _skillTargetType = 0;
        int _skillEffectId = 0;
        int _activeProbability = 0;
        int _skillEffectParam = 0;
        int _skillTargetParam = 0;
        // This and the two lists below have at least one entry when makeMonsterSkillInfo built the
        // effect; in a default-made effect they are empty.
        std::vector<std::int64_t> _effectApplyParamList;
        int _effectApplyProbability = 0;
        std::vector<std::int64_t> _skillEffectTargetList;
        std::vector<std::int64_t> _skillEffectApplyParamList;
    };
    // Present when it has effects.
    class Skill {
    public:
        virtual ~Skill() = default;
        bool isPresent() const { return !_skillEffectList.empty(); }
        std::string _skillName;
        std::string _skillDetail;
        std::vector<SkillEffect> _skillEffectList;
    };

    ConfigMonster() = default;
    void setup(const engine::ValueMap& map) override;
    engine::ValueMap putBack() override;

    void setupCardSkillList(const std::vector<MMonsterSkill>& skills);
    void setupSpecialLogicStartSkill(std::int64_t skillId);
    void setupSpecialLogicSkillList(const std::vector<std::int64_t>& skillIds);
    static Skill makeMonsterSkillInfo(const MCardSkill& cardSkill);
    static Skill makeMonsterSkillInfoById(std::int64_t skillId);

    std::int64_t getMonsterId() const { return _monsterId; }
    const std::string& getName() const { return _name; }
    int getHP() const { return _hp; }
    const std::string& getMonsterImageId() const { return _monsterImageId; }
    float getDefense() const { return static_cast<float>(_defense); }
    int getRankingPoint() const { return _point; }
    const std::string& getSpecialBackEffectFile() const { return _specialBackEffectFile; }
    const std::string& getSpecialFrontEffectFile() const { return _specialFrontEffectFile; }
    // The skill getters return copies, so changing the result does not change the monster.
    Skill getStartSkill() const { return _startSkill; }
    Skill getBattleSkill() const { return _battleSkill; }
    Skill getSpecialLogicStartSkill() const { return _specialLogicStartSkill; }
    bool hasSpecialLogicStartSkill() const { return _specialLogicStartSkill.isPresent(); }
    bool hasSpecialLogicSkill() const { return !_specialLogicSkillList.empty(); }
    Skill getSpecialLogicSkillAt(int index) const;
    static std::string getSpecialBackEffectFilePath();
    static std::string getSpecialFrontEffectFilePath();

    // Drops of these two types are summed into _gold and _point instead of being counted as items.
    // As const members they also rule out assigning one monster to another.
    const int _goldObjType = 3;
    const int _pointObjType = 10;
    std::string _name;
    std::int64_t _monsterId = 0;
    std::string _monsterImageId;
    int _imageScaleType = 0;
    // 0 until setup runs; then the card's attribute, or 1 to 5 from the image name.
    int _attr = 0;
    int _hp = 0;
    int _turnCount = 0;
    int _defense = 0;
    int _monsterStrength = 0;
    int _itemNum = 0;
    int _gold = 0;
    int _point = 0;
    int _boxImgType = 0;
    // These three describe a single item, the last one listed, even when _itemNum is higher.
    int _dropObjType = 0;
    std::int64_t _dropObjId = 0;
    std::int64_t _dropObjCount = 0;
    // The card whose id is the image id, or 0 when the image is not a known card.
    std::int64_t _imageCardId = 0;
    std::string _specialBackEffectFile;
    std::string _specialFrontEffectFile;
    int _lowerLimitHpPercent = 0;
    std::string _transformationEffectFile;
    Skill _startSkill;
    Skill _battleSkill;
    Skill _specialLogicStartSkill;
    // Holds only skills that have effects, in the order their ids were given.
    std::vector<Skill> _specialLogicSkillList;
};
