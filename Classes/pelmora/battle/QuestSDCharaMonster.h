/*
 * Declares an enemy that answers the battle's general enemy calls with a small figure's named
 * motions. The waiting calls map directly onto the wait motion, while attack, knock-back and
 * defeat are sequences that switch motions on the way. _motion is the shared state: playMotion
 * writes it, and the end of an animation reads it to decide whether to return to waiting.
 */
#pragma once
// An enemy drawn as a prince's small skeletal figure, mirrored to face the party, with its
// own shadow under the body bone; it hops toward the party to attack. Rules are the enemy's.
#include <cstdint>

#include "Classes/pelmora/battle/QuestMonster.h"

namespace engine {
class Bone;
}

namespace testsupport {
struct TestAccess;
}

class QuestSDCharaMonster : public QuestMonster {
public:
    // The numbers match those of QuestPlayer::Motion, so a motion means the same on both sides.
    enum Motion { kWait = 0, kAttack = 1, kPose = 2, kRun = 3, kDamage = 4, kWin = 5 };

    static QuestSDCharaMonster* create(ConfigMonster* config);
    const char* getTypeName() const override { return "QuestSDCharaMonster"; }

    void onAnimationEnded() override;
    float getBaseScale() const override { return baseScaleFactor; }
    engine::Vec2 getMonsterPos() const override;
    engine::Vec2 getCenterPos() const override { return engine::Vec2::ZERO; }
    engine::Vec2 getBodyOffset() const override;
    void doKnockBackAction(CallFunc done) override;
    void doWaitingAction() override { doWaitMotion(); }
    bool isWaitingAction() const override { return isWaitMotion(); }
    void doDefeatedAction(CallFunc done) override;
    void doAttackAction(int skillEffectId, float delay, CallFunc done1, CallFunc done2, CallFunc done3,
                        const engine::Vec2& target) override;
    void showControlItem() override;
    void hideControlItem() override;
    int getDamageAtPlayerEffectId() const override;
    bool createMonsterObject(int zOrder) override;
    engine::Size getMonsterObjectContentSize() const override;
    bool createShadowObject(int zOrder) override;
    // Reports that no such object was made, so nothing here may count on one.
    bool createWhiteObject(int) override { return false; }
    bool createBackEffectObject(int zOrder, int kind) override;

    std::int64_t getDispCardId() const;
    int getAttackMotionType() const;
    void doWaitMotion() { playMotion(kWait, "wait"); }
    void doAttackMotion() { playMotion(kAttack, "attack"); }
    void doPauseMotion() { playMotion(kPose, "pose"); }
    void doRunMotion() { playMotion(kRun, "run"); }
    void doDamageMotion() { playMotion(kDamage, "damage"); }
    void doVictoryMotion() { playMotion(kWin, "win"); }
    // An enemy keeps no pose to resume afterwards, so this is the plain attack.
    void doAttackMotionAfterPoseWithCurrent() { doAttackMotion(); }
    // Also true before the first motion is played, since _motion starts as kWait.
    bool isWaitMotion() const { return _motion == kWait; }
    bool isAttackMotion() const { return _motion == kAttack; }
    void doAttackNoAction(CallFunc done1, CallFunc done2, CallFunc done3);
    void updateShadow(float dt);

private:
    friend struct testsupport::TestAccess;

    // Private, so that objects come from create and are initialised and autoreleased.
    QuestSDCharaMonster() = default;
    void playMotion(int motion, const char* name);
    void hideShadowAndBack(bool hide);

    // These raw pointers own nothing: the nodes live as long as their parents, the bone as long as
    // the skeleton. They stay null until the matching create method has run, hence the null tests
    // before use.
    engine::Node* _shadowHolder = nullptr;     // child
    engine::Node* _shadowScaler = nullptr;     // inside the holder's mirror
    engine::Node* _bodyHolder = nullptr;       // child
    engine::Node* _backEffectHolder = nullptr; // child
    engine::Bone* _bodyBone = nullptr;         // part of the figure
    // Bone position at the start of the current motion, in the skeleton's own coordinates;
    // updateShadow subtracts it.
    float _boneStartX = 0;
    float _boneStartY = 0;
    int _motion = kWait;
};
