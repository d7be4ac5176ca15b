#pragma once
// One prince of the party in battle: values corrected by the skill effects on it, its
// skill gauge, the pieces it erased this turn, its own timed effects and its share of
// the resume data; also its figure, shadow, status icon and motions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/zelklib/node/GameObject.h"
#include "engine/base/Value.h"

class ConfigPlayer;
class QuestSkillPeace;
class QuestSkillStatusIcon;
class SkillEffectLogicManager;
struct SkillData;
class PartsBase;
namespace engine {
class Sprite;
class Bone;
class CallFunc;
} // namespace engine

class QuestPlayer : public GameObject {
public:
    enum Motion {
        kMotionWait = 0,
        kMotionAttack = 1,
        kMotionPose = 2,
        kMotionRun = 3,
        kMotionDamage = 4,
        kMotionWin = 5
    };

    static QuestPlayer* create(int playerIndex, ConfigPlayer* config);
    ~QuestPlayer() override;
    const char* getTypeName() const override { return "QuestPlayer"; }
    bool init(ConfigPlayer* config);

    ConfigPlayer* getConfig() const { return _config; }
    std::int64_t getCardId() const { return _cardId; }
    int getPlayerAttr() const { return _playerAttr; }
    int getPlayerIndex() const { return _playerIndex; }
    std::int64_t getDispCardId() const;
    std::string getCardName() const;
    bool isLeader() const;
    bool isFriend() const;
    int getAttackEffectId() const;
    bool isPreparedAttack() const { return _preparedAttack; }
    void setPreparedAttack(bool v) { _preparedAttack = v; }
    bool isPreparedAttackVoicePlayed() const { return _preparedAttackVoicePlayed; }
    void setPreparedAttackVoicePlayed(bool v) { _preparedAttackVoicePlayed = v; }
    bool isSkillActiveCutIn() const { return _skillActiveCutIn; }
    void setSkillActiveCutIn(bool v) { _skillActiveCutIn = v; }
    void setSkillMeterNode(QuestSkillPeace* node) { _skillMeterNode = node; }
    QuestSkillPeace* getSkillMeterNode() const { return _skillMeterNode; }
    void setBasePos(const engine::Vec2& p) { _basePos = p; }
    engine::Vec2 getBasePos() const { return _basePos; }

    // Values with corrections.
    int getHPMaxValue();
    int getAttackPoint(int chainCount, int rangeValue) const;
    int getRecoveryPoint(int rangeValue) const;
    int correctAttackPointToMonster(int value, std::int64_t monsterId);

    // Correction table.
    void applySkillCorrect(SkillSlotKind slot, const QuestSkill::SkillCorrectInfo& record);
    bool applySkillCorrectGreater(SkillSlotKind slot, const QuestSkill::SkillCorrectInfo& record);
    QuestSkill::SkillCorrectInfo getSkillCorrect(SkillSlotKind slot, SkillType type) const;
    void applyEventSkill(std::int64_t questGroupId);
    void applyEventSkill(SkillSlotKind slot, const SkillData& skill, std::int64_t questGroupId);
    bool hasSkillTargetKind(SkillTargetKind kind) const;
    int getSkillValueByTargetKind(SkillTargetKind kind) const;
    std::vector<QuestSkill::SkillCorrectInfo> getSkillCorrectBySkillTargetKind(SkillTargetKind kind) const;
    int getSkillGageByTurnEffectId() const;
    int getSkillAttackIgnoreDefenseEffectId() const;
    void removeSkillByTargetKind(SkillTargetKind kind);
    void removeSkillByTargetKindWithSlotKind(SkillTargetKind kind, SkillSlotKind slot);

    // Skill gauge.
    float getSkillValue() const { return _skillValue; }
    void setSkillValue(float v);
    float getSkillMaxValue() const;
    bool isSkillMax() const;
    int getSkillGageRemainValue() const;
    void resetSkillValue();
    void setDispSkillRatio(float ratio, bool force);
    float getDispSkillRatio() const { return _dispSkillRatio; }
    void applyDispSkillRatio(bool force);
    void updateSkillMeterEffect();

    // Turn steps.
    void execByTurn();
    void execByEndPlayerPhase();
    void updateStatusIcon(const std::unique_ptr<SkillEffectLogicManager>& partyEffects);

    std::vector<int> getPeacesList() const { return peaces; }
    int getPeacesTotal() const;

    engine::ValueMap putBack() const;
    void loadFromData(const engine::ValueMap& map);

    // --- view and motions ---
    void setupView(float scale);
    void doWaitMotion(bool showControls);
    void doAttackMotion();
    void doPauseMotion();
    void doRunMotion();
    void doDamageMotion();
    void doVictoryMotion();
    bool doAttackMotionAfterPoseWithCurrent();
    // onHit and onEnd may be null; the run holds them until it is over or stopped.
    void doAttackAction(float delay, const engine::Vec2& target, engine::CallFunc* onHit,
                        engine::CallFunc* onEnd);
    void doDamageShakeAction(float delay, bool backToWait, float shakeDuration);
    void doJumpAction();
    engine::Vec2 getBottomPosition() const;
    engine::Vec2 getBodyPosition() const;
    engine::Rect getBodyBoundingBox() const;
    void adjustEffectParts(engine::Node* node);
    int showSkillActiveByChain(int chainCount);
    void showSkillMaxEffect();
    void hideSkillMaxEffect();
    bool isDispSkillMaxEffect() const { return _skillMaxEffect != nullptr; }
    void showControlItem();
    void hideControlItem();
    void updateShadow(float dt);
    void updateBoneBaseOfs(float dt);
    // The soul's arrival skips the pose while the member attacks.
    int getCurrentMotion() const { return _currentMotion; }

    void onExit() override;
    void onAnimationEnded() override;
    void dumpProperties(engine::DumpWriter& out) const override;

private:
    explicit QuestPlayer(int playerIndex);
    int flatBonus(SkillType type) const;
    void playMotion(int motion, const char* name);

    SkillCorrectTable _skillCorrect;
    engine::Sprite* _shadowSprite = nullptr; // child of _shadowHolder
    engine::Node* _shadowAnchor = nullptr;   // child
    engine::Node* _shadowHolder = nullptr;   // child of _shadowAnchor
    engine::Node* _motionNode = nullptr;     // child
    PartsBase* _skillMaxEffect = nullptr;    // child while shown
    int _playerAttr = 0;
    std::int64_t _cardId = 0;
    ConfigPlayer* _config = nullptr; // not owned: the party data keeps it
    bool _preparedAttack = false;
    bool _preparedAttackVoicePlayed = false;
    engine::Vec2 _basePos;
    engine::Vec2 _boneBaseOfs;
    float _dispSkillRatio = 1.0f;
    float _skillValue = 0.0f;
    bool _skillActiveCutIn = false;
    QuestSkillPeace* _skillMeterNode = nullptr;  // not owned
    QuestSkillStatusIcon* _statusIcon = nullptr; // child
    int _playerIndex = 0;
    int _currentMotion = 0;
    engine::Bone* _bodyBone = nullptr; // not owned: part of the figure

public:
    // Erased-piece counts of this turn, written by the battle.
    std::vector<int> peaces;

private:
    int _motionBeforeAttack = 0;
    bool _resumePoseAfterAttack = false;
    bool _awayFromBase = false;

public:
    // The member's own timed effects; the battle reaches it directly.
    std::unique_ptr<SkillEffectLogicManager> _skillEffectLogicManager;
};
