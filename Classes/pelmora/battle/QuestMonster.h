/*
 * Keeps the battle numbers of one enemy together with the nodes that show them, so a change to the
 * numbers may also need a change on screen. Instances come from create, since the constructor is
 * protected, and work from a configuration the object does not own. The view pieces start as null
 * pointers and are built separately from the numbers. Motions take completion callbacks, so
 * control goes from the battle into a do... call and comes back through its callback. State for a
 * resumed battle leaves through putBack and comes back through loadFromData and
 * onLoadConditionManager.
 */
#pragma once
// One enemy of a battle stage: HP with its lower limit, the skill effects on it, its
// turn counts, abnormal conditions and used spot actions, its share of the resume data;
// also its picture, shadow, gauges, status icon, effects and motions. A boss form takes
// motions over through the hooks.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "Classes/pelmora/data/quest/AbnormalConditionType.h"
#include "Classes/pelmora/logic/QuestSkill.h"
#include "Classes/zelklib/node/GameObject.h"
#include "engine/base/Value.h"

// Pointers, references and one unique_ptr are all that use these types here, so a declaration is
// enough. Holding one by value would need its full header.
class ConditionManager;
class ConfigMonster;
class PartsBase;
class QuestEnemyHP;
class QuestMonsterRemainTurn;
class QuestSkillStatusIcon;
struct SkillEffectData;
namespace engine {
class FiniteTimeAction;
class Sprite;
} // namespace engine

// Behaviour can be changed in two ways: a subclass overrides the virtual view methods, while the
// hooks at the end swap a motion on a single instance without a new class.
class QuestMonster : public GameObject {
public:
    using CallFunc = std::function<void()>;
    using MotionHook = std::function<void(QuestMonster*, CallFunc)>;
    using AttackHook = std::function<void(QuestMonster*, int, float, CallFunc, CallFunc, CallFunc)>;
    using MonsterHook = std::function<void(QuestMonster*)>;

    static constexpr int kBodyTag = 1;
    static constexpr const char* kEventMonsterShow = "EVENT_MONSTER_SHOW";

    static QuestMonster* create(ConfigMonster* config);
    // Has to be defined where ConditionManager is a complete type, because destroying the
    // unique_ptr member deletes it. Defaulting the destructor in this header would not compile for
    // files that see just the forward declaration.
    ~QuestMonster() override;
    const char* getTypeName() const override { return "QuestMonster"; }
    bool initWithConfig(ConfigMonster* config);

    // These setters store a value and do nothing else: no view is rebuilt or refreshed. Set them
    // before the code that reads them runs.
    void setLastBoss(bool v) { lastBoss = v; }
    void setLastBossLastForm(bool v) { lastBossLastForm = v; }
    void setUndefeatable(bool v) { undefeatable = v; }
    void setPartTwoBarrierLastBoss(bool v) { partTwoBarrierLastBoss = v; }
    void setPositionIndex(int i) { positionIndex = i; }
    int getPositionIndex() const { return positionIndex; }

    ConfigMonster* getConfig() const { return _config; }
    int getAttr() const;
    // The attack level is the attribute number under another name, so a change to getAttr changes
    // both.
    int getAttackLevel() const { return getAttr(); }
    int getHPMaxValue() const;
    int getItemNum() const;
    int getGoldNum() const;
    int getRankingPoint() const;
    int getBoxImgType() const;
    int getLowerLimitHpPercent() const;
    bool hasSkill(bool start) const;

    // HP.
    int getHPValue() const { return _hp; }
    // Truncated percent; 0 for a maximum of 0.
    int getHPRate() const;
    void setHPValue(int hp);
    void resetData();
    bool setDamage(int damage);
    void setRecovery(int amount);

    // Corrections.
    void applySkillCorrect(SkillSlotKind slot, const QuestSkill::SkillCorrectInfo& info);
    int getStrength() const;
    float getDefense() const;
    // The calc methods are const and leave HP alone. The caller has to hand the result on, for
    // example to setDamage, for the enemy to lose anything.
    int calcDamageFromPlayerWithValue(float damage, int attribute) const;
    int calcDamageCutToParam(int damage, int attribute) const;
    int getSkillDamageCutEffectId(int attribute) const;
    int getRecoveryPointByTurn() const;
    // Worked out afresh at each call, so it follows the current effects. A total of zero or less
    // counts as no recovery.
    bool isRecoveryByTurn() const { return getRecoveryPointByTurn() > 0; }
    void execByTurn();
    void execByEndPlayerPhase();
    void removeSkillByTargetKind(SkillTargetKind kind);
    void removeSkillByTargetKindWithSlotKind(SkillTargetKind kind, SkillSlotKind slot);
    bool execRemoveDamageCutUnderChainByTurnResult(int chain);

    // Turns.
    int getRemainTurnCount() const { return remainTurnCount; }
    int getDefaultTurnCount() const { return defaultTurnCount; }
    int getAttackTurnCount() const { return attackTurnCount; }
    void setRemainTurnCount(int n);
    void resetTurnCount();
    void decrementTurnCount();
    void addTurnEffect(CallFunc done);

    // Abnormal conditions (type 1 adds turns).
    bool checkGuardCondition(AbnormalConditionType type);
    // The node and callback are the caller's: the battle plays the looks itself.
    bool checkGuardCondition(const SkillEffectData& effect);
    bool addCondition(const SkillEffectData& effect, engine::Node* node, CallFunc callback);
    bool addConditionAddTurn(AbnormalConditionType type, const SkillEffectData& effect, engine::Node* node,
                             CallFunc callback);
    void onAttackedWithCondition();
    void onTurnEndAddEffectByCondition();

    // Spot actions used once.
    bool hasSpotActionOnce(std::int64_t id) const { return spotActionOnce.count(id) != 0; }
    // Adding an id twice is harmless, as the set keeps one copy. The id must be recorded for
    // hasSpotActionOnce to report the action as used.
    void addSpotActionOnce(std::int64_t id) { spotActionOnce.insert(id); }

    // The keys written here and those read by loadFromData must agree. A field added to one side
    // needs the other side too, or it is lost when the battle resumes.
    engine::ValueMap putBack() const;
    void loadFromData(const engine::ValueMap& map);
    void onLoadConditionManager(const engine::ValueMap& map);

    // --- view and motions ---
    virtual float getBaseScale() const;
    virtual engine::Vec2 getMonsterPos() const;
    virtual engine::Vec2 getCenterPos() const;
    virtual engine::Vec2 getBottomPos() const;
    virtual engine::Vec2 getBodyOffset() const;
    virtual void doKnockBackAction(CallFunc done);
    virtual void doWaitingAction();
    virtual bool isWaitingAction() const;
    virtual void doDefeatedAction(CallFunc done);
    // The target arrives by reference, so a motion that outlives this call must keep its own copy
    // of the point.
    virtual void doAttackAction(int skillEffectId, float delay, CallFunc done1, CallFunc done2,
                                CallFunc done3, const engine::Vec2& target);
    virtual void showControlItem();
    virtual void hideControlItem();
    // Default effect id; a subclass overrides this to use another one.
    virtual int getDamageAtPlayerEffectId() const { return 5; }
    virtual bool createMonsterObject(int zOrder);
    virtual engine::Size getMonsterObjectContentSize() const;
    virtual bool createShadowObject(int zOrder);
    virtual bool createWhiteObject(int zOrder);
    // A white silhouette of the picture, placed on its centre; none without a picture.
    static engine::Node* createWhiteSprite(engine::Sprite* sprite);
    virtual bool createBackEffectObject(int zOrder, int kind);
    virtual bool createFrontEffectObject(int zOrder, int kind);

    void setupView(float scale, bool withStatus, int backKind, const std::string& transformationFile,
                   bool withTransformation);
    engine::Vec2 getAttackFrontPos() const;
    virtual void setBasePos(const engine::Vec2& p) { basePos = p; }
    // Virtual like its setter, so a subclass may keep the position elsewhere. Code that reads the
    // basePos member directly bypasses such an override.
    virtual engine::Vec2 getBasePos() const { return basePos; }
    virtual engine::Vec2 getHPGaugePosition() const;
    virtual engine::Vec2 getRemainTurnDispPosition() const;
    // Follows getRemainTurnDispPosition through a virtual call, so overriding that one moves this
    // position as well. Override this one when the two must differ.
    virtual engine::Vec2 getRemainTurnDefaultPosition() const { return getRemainTurnDispPosition(); }
    virtual engine::Vec2 getDispRemainTurnPos() const;
    virtual engine::Node* getRemainTurnNode() const;
    virtual void adjustShadowPosition();
    void doEscapeAction(CallFunc done);
    void stopBodyAction();
    engine::FiniteTimeAction* createWaitAction() const;
    engine::FiniteTimeAction* createShadowWaitAction() const;
    void applyWhiteBlink(float duration);
    void showMonsterStatus(bool show);
    void showTargetMark();
    void hideTargetMark();
    bool isDispTargetMark() const { return dispTargetMark; }
    void setHpBarColor(const engine::Color3B& colour);
    void updateMonsterFrontEffect();
    void setFrontEffectVisible(bool visible);
    bool isFrontEffectVisible() const;
    void setFrontEffectShow() { setFrontEffectVisible(true); }
    void setFrontEffectHide() { setFrontEffectVisible(false); }
    void setFrontEffectVisibleDelay(bool visible, float delay);
    void setupViewWithCondition();
    void addTurnResistanceEffect(engine::Node* node, CallFunc done);
    // The z-order is passed by reference, unlike in the create...Object methods, so the caller's
    // variable may have changed afterwards. Don't reuse the old value for the next layer.
    void setupTransformationAnim(const std::string& file, int& zOrder);
    // False when it cannot play (no transformation part, or one without its "start"
    // timeline): no call keyframe and no finish will come, and the unit shows as it is.
    bool runMonsterTransformAnim();
    // Stores the callback in place of an earlier one and does not run it. Set it before starting
    // the animation. When runMonsterTransformAnim returns false the callback will not come, so the
    // caller must carry on by itself.
    void setCallbackOnFinishMonsterTransformAnim(CallFunc callback) {
        finishTransformAnimCallback = std::move(callback);
    }
    void setMonsterTransformAnimCallFunc3(CallFunc callback);
    void setupDoKnockBackActionCallbackToTransformParts();
    void runMonsterBarrierTransformAnim(const std::string& sequence, CallFunc done);
    void resumeBarrierCcb(int barrierIndex);

    engine::Node* getBody() const;
    // May be null, since a unit need not have a transformation part.
    PartsBase* getTransformParts() const { return transformParts; }

    void onEnter() override;
    void onExit() override;
    void dumpProperties(engine::DumpWriter& out) const override;

protected:
    QuestMonster();
    void refresh();
    int imageScaleType() const;

    SkillCorrectTable skillCorrect;
    // The default and remaining counts both start at 3, so a new enemy begins with its full count;
    // keep the two initial values equal.
    int defaultTurnCount = 3;
    int remainTurnCount = 3;
    int attackTurnCount = 0;
    ConfigMonster* _config = nullptr; // not owned: the stage configuration keeps it
    // Compare this value, not the rate, to tell whether the enemy is still alive: the rate
    // truncates, so 1 HP out of 1000 reads as 0 percent.
    int _hp = 0;
    engine::Vec2 basePos;
    bool dispTargetMark = false;
    // The child pointers here are null until the matching node is built, so check before use. They
    // do not own the node: when a child is removed, its pointer must be reset too.
    engine::Sprite* _targetMark = nullptr;         // child
    engine::Sprite* _shadow = nullptr;             // child
    QuestEnemyHP* _hpGauge = nullptr;              // child
    QuestMonsterRemainTurn* _remainTurn = nullptr; // child
    QuestSkillStatusIcon* _statusIcon = nullptr;   // child
    // Hangs under the body and not under this node, so it moves and scales with the body.
    // Replacing the body takes this node along and leaves the pointer stale.
    engine::Node* _whiteFlash = nullptr;           // child of the body
    PartsBase* _backEffect = nullptr;              // child
    PartsBase* _frontEffect = nullptr;             // child
    engine::Node* _frontEffectContainer = nullptr; // child
    float baseScaleFactor = 1.0f;
    bool lastBoss = false;
    bool partTwoBarrierLastBoss = false;
    bool lastBossLastForm = false;
    bool undefeatable = false;
    int positionIndex = 0;
    PartsBase* transformParts = nullptr; // child
    std::unique_ptr<ConditionManager> conditionManager;
    std::set<std::int64_t> spotActionOnce;

public:
    // Hooks a boss form installs; empty means the enemy's own motion.
    CallFunc finishTransformAnimCallback;
    // Test a hook before calling it, since calling an empty std::function throws
    // std::bad_function_call. The hook is handed the completion callback, so reporting the end of
    // the motion becomes its job.
    MotionHook knockBackHook;
    MotionHook defeatedHook;
    // Its parameters match doAttackAction apart from the target point, which is not passed. A hook
    // that needs the target must get it in another way.
    AttackHook attackHook;
    // This hook and the next receive just the enemy and no callback, so they cannot signal that
    // they have finished.
    MonsterHook waitingHook;
    MonsterHook loadFromDataHook;
};
