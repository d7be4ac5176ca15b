/*
 * Runs a battle that is won by filling a dream ball with the chain count instead of by defeating
 * enemies. Each soul flies to the ball and, on landing, passes the count it was sent with to the
 * counter, ball and gauge. Meanwhile render watches the chain counter and, at the maximum, pauses
 * the battle, enters the dream mode and saves the stage end. The ball's full handler then queues
 * the closing steps up to sending the finish. The count is saved with the battle's data, and
 * onEnter reads it back before the resume methods use it.
 */
#include "Classes/pelmora/Scene/quest/QuestBattleDream.h"

#include <limits>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/battle/GatheringDreamQuestBattleWork.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/ColorFader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/quest/gatheringDream/DreamGauge.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace {
constexpr QuestEventTriggerType kTriggerStageEnd = 3;
constexpr int kSoulKind = 1;

// A node of the wrong type is reported with the caller's line, which tells the members apart, and
// leaves the slot null. Later code therefore tests each member before using it.
template <class T> void bindDreamMember(engine::RefPtr<T>& slot, engine::Node* node, int line) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        layoutmembers::reportAssertion("Classes/pelmora/Scene/quest/QuestBattleDream", line);
        slot = nullptr;
        return;
    }
    if (slot.get() != typed) slot = typed;
}
} // namespace

GatheringDreamQuestBattle* GatheringDreamQuestBattle::create() {
    auto* battle = new GatheringDreamQuestBattle();
    // A battle whose init fails was never autoreleased, so it is deleted directly. On success the
    // caller must retain it or add it to a parent before the pool drains.
    if (!battle->init()) {
        delete battle;
        return nullptr;
    }
    battle->autorelease();
    return battle;
}

GatheringDreamQuestBattle::GatheringDreamQuestBattle() {
    _popAttackPoint = false;
}

GatheringDreamQuestBattle::~GatheringDreamQuestBattle() = default; // DreamGauge is complete here

void GatheringDreamQuestBattle::onExit() {
    // Left by a retire or a return to the title the stage clear never clears the flag, and every
    // later battle would spare the party its damage.
    ConfigQuest::getInstance()->isNoDamage = false;
    QuestBattle::onExit();
}

engine::NodeLoader* GatheringDreamQuestBattle::getLoader() {
    return BaseNodeLoader<GatheringDreamQuestBattle>::loader();
}

bool GatheringDreamQuestBattle::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    // A name matched here counts as handled even when its node had the wrong type, so the base
    // class is asked just about the other names.
    if (target == this && name) {
        const std::string member = name;
        if (member == "_dreamBall") {
            bindDreamMember(_dreamBall, node, __LINE__);
            return true;
        }
        if (member == "_dreamCounter") {
            bindDreamMember(_dreamCounter, node, __LINE__);
            return true;
        }
        if (member == "_dreamGauge") {
            bindDreamMember(_dreamGaugeNode, node, __LINE__);
            return true;
        }
    }
    return QuestBattle::onAssignCCBMemberVariable(target, name, node);
}

void GatheringDreamQuestBattle::onEnter() {
    QuestBattle::onEnter();
    PelmoraSaveDataManager* saves = PelmoraSaveDataManager::getInstance();
    if (saves->isExistQuestSaveData()) {
        engine::ValueMap data;
        // The key is the one serializeForData writes. Data without it, as from a save that lacks
        // the count, restores 0.
        if (saves->loadQuestData(data) == PelmoraSaveDataManager::RESULT_SUCCESS) {
            auto it = data.find("chainCounter");
            _restoredDreamCount = it == data.end() ? 0 : it->second.asInt();
        }
    }
    prohibitChangingTimeScale();
    // Skill cut-ins stay off until execReady puts the player's own setting back.
    _showSkillCutIn = false;
    ConfigQuest::getInstance()->isNoDamage = true;
    // The ball is the battle's child and drops its handler when it is cleaned up, so the
    // handler never outlives the battle.
    if (_dreamBall) _dreamBall->setFullHandler([this] { setupStageClear(); });
    if (_dreamGaugeNode) _dreamGauge = std::make_unique<DreamGauge>(_dreamGaugeNode.get());
    // Comes after the handler and the gauge are set up, as setDreamCount passes over a gauge that
    // does not exist yet. The restored count is applied as immediate, unlike that of a landing
    // soul.
    setDreamCount(_restoredDreamCount, true);
}

void GatheringDreamQuestBattle::execReady() {
    QuestBattle::execReady();
    _showSkillCutIn = PelmoraOptionManager::getInstance()->getSkillCutIn();
}

double GatheringDreamQuestBattle::getRemainTurnTime() const {
    // The largest double stands for a turn that time does not end.
    return std::numeric_limits<double>::max();
}

engine::ValueMap GatheringDreamQuestBattle::serializeForData(RestorePhase phase) {
    engine::ValueMap map = QuestBattle::serializeForData(phase);
    // Added to the base class's map, so the battle's own data is kept and the count travels with
    // it in each save.
    map["chainCounter"] = engine::Value(_chainCounter);
    return map;
}

void GatheringDreamQuestBattle::setDreamCount(int count, bool immediate) {
    // All three take the total so far, not an increase, so repeating a count is harmless to the
    // sum. Each may be missing from the layout.
    if (_dreamCounter) _dreamCounter->setDreamCount(count, immediate);
    if (_dreamBall) _dreamBall->setDreamCount(count, immediate);
    if (_dreamGauge) _dreamGauge->setDreamCount(count, immediate);
}

void GatheringDreamQuestBattle::moveSoul(const engine::Vec2& from) {
    for (int colour = 0; colour <= 4; ++colour) {
        // A colour with no erased pieces is passed over; for the others, the players of the
        // matching attribute have their displayed skill ratio applied.
        if (_erasePeaceCount[colour] <= 0) continue;
        const int attr = peaceColorTypeToQuestAttr(colour);
        for (QuestPlayer* player : getPlayerList())
            if (player && player->getPlayerAttr() == attr) player->applyDispSkillRatio(false);
    }
    moveSoulToDreamBall(from);
    // Souls sent as the battle leaves write no resume data: a retired or finished battle has
    // removed its own, and a save now would bring it back to be resumed.
    if (!_dreamPhaseStarted && !isLeavingScene()) saveQuestData(RESTORE_PHASE_ENEMY_TURN);
}

void GatheringDreamQuestBattle::moveSoulToDreamBall(const engine::Vec2& from) {
    if (!_dreamBall) return;
    engine::Vec2 target = _dreamBall->getPosition();
    // The soul becomes a child of the battle, so the ball's position is taken from its parent's
    // space through world space into the battle's.
    if (engine::Node* parent = _dreamBall->getParent())
        target = convertToNodeSpace(parent->convertToWorldSpace(target));
    // Copied at launch, because the counter may rise during the half second of flight. Each soul
    // then shows the count it was sent for.
    const int count = _chainCounter;
    engine::ParticleSystem* soul = takeParticle(kSoulKind);
    if (!soul) {
        // Without its art the soul cannot fly, but the ball must still fill or the battle
        // never ends.
        setDreamCount(count, false);
        return;
    }
    soul->setPosition(from);
    soul->setBlendFunc(engine::BlendFunc{0x0302 /* source alpha */, 1 /* one */});
    soul->setSpeed(0.7f);
    addChild(soul, kEffectZOrder);
    soul->runAction(
        engine::Sequence::create(engine::EaseSineOut::create(engine::MoveTo::create(0.5f, target)),
                                 engine::CallFunc::create([this, count] { setDreamCount(count, false); }),
                                 engine::CallFunc::create([this, soul] {
                                     // Leaving the parent could release the last reference while
                                     // removeParticle still needs the soul, so one is held across
                                     // both calls.
                                     engine::RefPtr<engine::ParticleSystem> hold(soul);
                                     soul->removeFromParentAndCleanup(false);
                                     removeParticle(soul);
                                 }),
                                 nullptr));
}

void GatheringDreamQuestBattle::render(float dt) {
    QuestBattle::render(dt);
    // The flag lets the dream phase start just once, and waiting for the player's turn keeps it
    // from cutting into other modes.
    if (_questMode != QUEST_MODE_PLAYER_TURN || _dreamPhaseStarted) return;
    if (_chainCounter < GatheringDreamQuestBattleWork::getDreamCountMax()) return;
    // A fever still running is ended before the pause and the change of mode.
    if (_feverLevel > 0 && _groupSelect) executeCommand(COMMAND_FEVER_END, nullptr);
    pauseInternal();
    setQuestMode(QUEST_MODE_DREAM);
    // Set before the save: from here on moveSoul no longer saves, so a late soul can't replace the
    // stage-end data with an enemy-turn phase.
    _dreamPhaseStarted = true;
    saveQuestData(RESTORE_PHASE_STAGE_END);
}

void GatheringDreamQuestBattle::resumeInternal(float dt) {
    QuestBattle::resumeInternal(dt);
    // Checks the count at once instead of waiting for the next frame, but not while another pause
    // is still held.
    if (_pauseCount == 0) render(dt);
}

void GatheringDreamQuestBattle::setupStageClear() {
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    // Each step starts the following one through its callback, and nothing runs until executeQueue
    // at the end.
    pushQueue([this](Done next) {
        checkStageEvent(kTriggerStageEnd, next);
        return true;
    });
    pushQueue([this](Done next) {
        if (_dreamBall) _dreamBall->runFinishAnimation();
        // The queue waits a fixed two seconds, whether or not there is a ball to animate.
        execDelay(2.0f, next);
        return true;
    });
    pushQueue([this](Done next) {
        if (ColorFader* fader = ColorFader::create(engine::Color3B(255, 255, 255))) {
            addChild(fader, kEffectZOrder);
            fader->fadeOut(3.0f, next);
        } else if (next) {
            // If the fader can't be made, the step must still call on, or the queue would stop
            // here and the finish would never be sent.
            next();
        }
        return true;
    });
    pushQueue([](Done next) {
        // The flag is shared by all battles, so it is cleared before the finish is sent; onExit
        // covers the ways out that skip this queue.
        ConfigQuest::getInstance()->isNoDamage = false;
        if (next) next();
        return true;
    });
    pushQueue([this](Done) {
        executeCommand(COMMAND_SEND_FINISH, nullptr);
        return true;
    });
    executeQueue();
}

void GatheringDreamQuestBattle::resumeQuestBattleEnemyTurn() {
    setupReadyMode();
    // The counter must be back before the save, which writes it; otherwise the restored progress
    // would be missing from the new data.
    _chainCounter = _restoredDreamCount;
    saveQuestData(RESTORE_PHASE_ENEMY_TURN);
}

void GatheringDreamQuestBattle::resumeQuestBattleStageEnd() {
    // The dream phase had already begun when this data was saved, so the flag stops render from
    // starting it again.
    _dreamPhaseStarted = true;
}
