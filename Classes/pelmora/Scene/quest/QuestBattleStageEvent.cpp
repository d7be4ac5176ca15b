// Scripted stage events: the story units a quest plays over the battle when a trigger
// fires in a stage, one after another, before the step that asked for them goes on.
#include "Classes/pelmora/Scene/quest/QuestBattleStageEvent.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBoss.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"

namespace {
constexpr QuestEventTriggerType kTriggerMonsterLowerHp = 1;
constexpr QuestEventTriggerType kTriggerStageStart = 4;
constexpr QuestEventTriggerType kTriggerBeforeStageStart = 6;
constexpr QuestEventTriggerType kTriggerBeforeTransformStart = 7;
// The pause between two events of one trigger, and after the last.
constexpr float kStageEventInterval = 0.1f;
constexpr int kOverlayTag = 20;
constexpr int kOverlayZOrder = 35;
} // namespace

void QuestBattleStageEvent::checkStageEvent(QuestEventTriggerType trigger, Done continuation) {
    const std::int64_t unitId = stageboss().getStageEventUnitId(trigger);
    if (unitId == 0) {
        if (continuation) continuation();
        return;
    }
    const bool savedLock = isTimeScaleFixed();
    setTimeScaleFixed(true);
    const int savedFormat = static_cast<int>(engine::Texture2D::getDefaultAlphaPixelFormat());
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
    if (trigger == kTriggerMonsterLowerHp && getConfig() &&
        getConfig()->isSDCharaMonsterByPartTwoBarrierLastBattle())
        palyPartTwoBarrierLastBossTransform(trigger, unitId, std::move(continuation), savedLock, savedFormat);
    else
        startStageEvent(trigger, unitId, std::move(continuation), savedLock, savedFormat);
}

void QuestBattleStageEvent::startStageEvent(QuestEventTriggerType trigger, std::int64_t unitId,
                                            Done continuation, bool savedLock, int savedFormat) {
    // Every way the story overlay ends (finished, no section, no text) ends the event alike,
    // so a broken story unit never holds the battle.
    const int stageIndex = currentStageIndex();
    auto end = [this, trigger, unitId, stageIndex, continuation, savedLock,
                savedFormat](TutorialMessageParts* parts) {
        setTimeScaleFixed(savedLock);
        engine::Texture2D::setDefaultAlphaPixelFormat(
            static_cast<engine::Texture2D::PixelFormat>(savedFormat));
        // The row that played, not the first of its unit: a unit listed at two triggers would
        // play this one again and lose the other.
        ConfigQuest::getInstance()->questStageEvent.eraseStageEvent(unitId, trigger, stageIndex);
        execDelay(kStageEventInterval,
                  [this, trigger, continuation] { checkStageEvent(trigger, continuation); });
        if (parts) parts->removeFromParentAndCleanup(true);
    };
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Error, "QuestBattle: stage event %lld has no story overlay",
                    static_cast<long long>(unitId));
        end(nullptr);
        return;
    }
    parts->setWindowVisible(false);
    parts->setTag(kOverlayTag);
    parts->setWaitManager(screenLayer());
    screenLayer()->addChild(parts, kOverlayZOrder);
    parts->setCallbackSectionInitialError(end);
    parts->setCallbackMessageFinish(end);
    parts->setCallbackSectionNoTextError(end);
    parts->initializeSectionParts(screenLayer(), unitId, SCENE_TOP_PAGE, 0, 0);
}

void QuestBattleStageEvent::palyPartTwoBarrierLastBossTransform(QuestEventTriggerType trigger,
                                                                std::int64_t unitId, Done continuation,
                                                                bool savedLock, int savedFormat) {
    if (trigger == kTriggerMonsterLowerHp && getConfig() &&
        getConfig()->isSDCharaMonsterByPartTwoBarrierLastBattle()) {
        stageboss().transformBarrierLastBoss(stageboss().getStageEventStageSeq(trigger), [=, this] {
            startStageEvent(trigger, unitId, continuation, savedLock, savedFormat);
        });
        return;
    }
    startStageEvent(trigger, unitId, std::move(continuation), savedLock, savedFormat);
}

void QuestBattleStageEvent::playStageEventBeforeTransformStart() {
    checkStageEvent(kTriggerBeforeTransformStart,
                    [this] { postViewEvent("PlayStageEventBeforeTransformStartPhase"); });
}

void QuestBattleStageEvent::playStageEventBeforeStageStart() {
    checkStageEvent(kTriggerBeforeStageStart, [this] { postViewEvent("BeforeStartCutInTalkPhase"); });
}

void QuestBattleStageEvent::playStageEventStageStart() {
    checkStageEvent(kTriggerStageStart, [this] { postViewEvent("StageStartEvent"); });
}

void QuestBattleStageEvent::playStageEventMonsterLowerHp(Done continuation) {
    checkStageEvent(kTriggerMonsterLowerHp, std::move(continuation));
}

QuestBattleStageEvent::~QuestBattleStageEvent() = default;
