#pragma once
// The scripted last bosses: their forms, the boss objects and the stage steps, effects and
// defeats of the twelfth and part-two last-boss battles, and the stage-event queries they
// ask. The battle derives from it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/Scene/quest/QuestBossObject.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/data/QuestStageEvent.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

class QuestBattleStageBoss : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleStageBoss& stageboss() override { return *this; }
    const QuestBattleStageBoss& stageboss() const override { return *this; }
    using Done = std::function<void()>;
    using QueueStep = QuestBattleRooms::QueueStep;
    using CutInCallback = std::function<void(int)>;

    // 64-bit as the stage-event rows store the unit id: an int would cut it.
    std::int64_t getStageEventUnitId(QuestEventTriggerType trigger) const;
    int getStageEventStageSeq(QuestEventTriggerType trigger) const;
    int getStageEventCount(QuestEventTriggerType trigger) const;
    // Boss forms of the scripted last-boss battles.
    bool isTwelfthLastBossFirstForm() const;
    bool isTwelfthLastBossLastForm() const;
    bool isPartTwoLastBossFirstForm() const;
    bool isPartTwoLastBossLastForm() const;
    QuestMonster* getTwelfthLastBossBody() const;
    engine::Node* getBossObjectNode() const;
    bool setupBossObjectView(float scale);
    void destroyBossObjectView();
    void entryBossObject(QuestMonster* monster, engine::FiniteTimeAction* action);
    void adjustBossMonsterPositionTable(bool shortScreen, engine::Vec2* table, int count) const;
    void appearLastBoss(Done onDone);
    void setupTwelfthLastBossWithdrew();
    void setupTwelfthLastBossDefeat();
    void setupTwelfthLastBossAttack();
    void setupTwelfthLastBossSpecialAttack(QuestBossObjectTwelfthLastForm* form);
    void setupPartTwoLastBossNextStage();
    void setupPartTwoLastBossDefeat();
    void setupPartTwoBarrierLastBossDefeat();
    void setupBeforeTransformEffectByPartTwoBarrierLastBoss(Done onDone);
    void transformBarrierLastBoss(int stageSeq, Done onDone);
    // The stage clear of a last-boss battle; false for an ordinary battle.
    bool showLastBossStageClear();
    using PartAction = std::function<void(PartsBase*)>;
    PartsBase* createTwelfthLastBossAppearEffect(PartAction frame, PartAction timeline, PartAction end);
    PartsBase* createTwelfthWithdrewLastBoss(PartAction frame, PartAction timeline, PartAction end);
    PartsBase* createTwelfthMetamorphoseLastBoss(PartAction frame, PartAction timeline, PartAction end);
    PartsBase* createTwelfthDefeatLastBoss(PartAction frame, PartAction timeline, PartAction end);
    PartsBase* createTwelfthDefeatLastBossWhiteOut(PartAction frame, PartAction timeline, PartAction end);
    // The mean of the princes' body positions on screen.
    engine::Vec2 getPlayerMiddlePoint() const;

protected:
    virtual ~QuestBattleStageBoss();

    // --- what the stageboss asks of the battle ---

    virtual void playStageBgm() const = 0;
    // The party's layer (the screen itself without it).
    virtual void advanceStageCounter() = 0;

    void resetForLastBossNextStage();
    // A last-boss effect part; without its layout the timeline and end actions run at once.
    PartsBase* loadLastBossPart(const char* path, PartAction frame, PartAction timeline, PartAction end);
    void followQuake(PartsBase* part);
};
