// The battle's cut-ins by number. A cut-in whose art cannot be shown ends at once, so
// that no flow waits forever on a missing part.
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleIds.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageMission.h"
#include "Classes/pelmora/Scene/quest/QuestBattleTurn.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/cutin/QuestBossBattleStartCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestClearCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestFailedCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestLoseCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestSkillFriendCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestSkillLeaderCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestSkillMemopiCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestSkillPersonalCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestSkillRelationCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestStageStepCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestStartCutIn.h"
#include "Classes/pelmora/battle/cutin/StageClearCutIn.h"
#include "Classes/pelmora/data/MPuzzleBonusEffectDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {
// Shows the battle's cut-ins by number and tells the caller when each is over. showCutIn chooses
// the case, which builds a layer, a sprite or a layout part, puts it on screenLayer() and passes
// the caller's callback along as its end. The number usually serves as the node's tag as well, and
// showCutIn refuses a number whose tag is still on the layer. Where art is missing the callback
// can run before showCutIn returns, so callers must have their own state ready before they ask.
// warmUpCutIns stands outside this path and runs some of the layers through the scene with an
// empty callback.
constexpr const char* kShuffleImage = "pelmora/images/quest/shuffle.png";
constexpr const char* kPuzzleMissionEnd = "ccbi/parts/quest/animationText/puzzleMission/QuestEnd";
constexpr const char* kPuzzleMissionStart = "ccbi/parts/quest/animationText/puzzleMission/QuestStart";
constexpr const char* kFeverText = "ccbi/parts/quest/animationText/QuestFever";
constexpr const char* kItemActive = "ccbi/scene/quest/PuzzleMission/ItemActive";
// Counted from the moment presentTapClosingPart sets the part up; a tap before that has no effect.
constexpr float kTapGuardSeconds = 0.7f;
constexpr int kVoiceVictory = QuestBattleIds::kVoiceVictory;
constexpr int kVoiceReadyAgain = 14;
// Also the tag of the finale's part, which is how a second request is noticed while the first is
// on screen.
constexpr int CUTIN_PUZZLE_MISSION_END = 10021;

// The origin is added because the visible area need not start at zero: a 640 x 960 area with
// origin (0, 88) has its centre at (320, 568).
engine::Vec2 visibleCentre() {
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size size = director->getVisibleSize();
    return director->getVisibleOrigin() + engine::Vec2(size.width / 2, size.height / 2);
}

// Null covers two cases, a layout that did not load and one whose root is not a PartsBase; the
// callers treat both as missing art.
PartsBase* loadPart(const char* layout) {
    return dynamic_cast<PartsBase*>(PartsBase::loadUI(layout));
}

// A member's card as the skill cut-ins show it.
std::int64_t displayCardIdOf(const QuestPlayer* player) {
    const ConfigPlayer* config = player ? player->getConfig() : nullptr;
    if (!config) return 0;
    // A twinkle avatar keeps its card even if a style is set. With cardId 500 and princeStyleId 70
    // the result is 70, with isTwinkleAvatar it is 500, and with style 0 it is 500 again.
    if (config->isTwinkleAvatar) return config->cardId;
    return config->princeStyleId != 0 ? config->princeStyleId : config->cardId;
}
} // namespace

void QuestBattleFlowCutIn::warmUpCutIns() {
    // Members who look alike are warmed up once: display ids 500, 70 and 70 leave 70 and 500. The
    // order is by id, so ids.front() is the smallest id and not necessarily the leader's.
    std::set<std::int64_t> shown; // ascending, each once
    for (const QuestPlayer* player : getPlayerList())
        if (player) shown.insert(displayCardIdOf(player));
    const std::vector<std::int64_t> ids(shown.begin(), shown.end());
    // Each is built, started and finished at once, and passes through the scene.
    auto pass = [this](CutInLayer* cutIn) {
        if (!cutIn) return;
        // Removing the layer from its parent drops the parent's reference, so this one keeps the
        // layer alive until the pass is over.
        engine::RefPtr<CutInLayer> keep(cutIn);
        cutIn->start();
        cutIn->finish();
        screenLayer()->addChild(cutIn);
        cutIn->removeFromParentAndCleanup(true);
    };
    const auto none = [](int) {};
    pass(QuestBossBattleStartCutIn::create(none));
    if (!ids.empty()) {
        if (QuestSkillLeaderCutIn* cutIn = QuestSkillLeaderCutIn::create(none)) {
            cutIn->setSkillInfo(ids.front(), "", "");
            cutIn->setEnableSound(false);
            pass(cutIn);
        }
        if (QuestSkillFriendCutIn* cutIn = QuestSkillFriendCutIn::create(none)) {
            cutIn->setSkillInfo(ids.front(), "", "", false);
            cutIn->setEnableSound(false);
            pass(cutIn);
        }
    }
    pass(QuestSkillMemopiCutIn::create(none));
    // The relation cut-in needs two different faces; a party that shows only one id goes without
    // it.
    if (ids.size() >= 2) {
        if (QuestSkillRelationCutIn* cutIn = QuestSkillRelationCutIn::create(none)) {
            cutIn->setSkillInfo({ids[0], ids[1]}, {0, 0}, "", "");
            cutIn->setEnableSound(false);
            pass(cutIn);
        }
    }
    const std::string label = CCINIParserManager::getInstance()->getCNLang("01151");
    for (const std::int64_t id : ids) {
        // The personal cut-in wants both the card and the id it is shown under, so the card is
        // looked up again from the first member with that display id. A member with getCardId()
        // 500 who is shown as 70 gives the pair (500, 70).
        std::int64_t card = id;
        for (const QuestPlayer* player : getPlayerList())
            if (player && displayCardIdOf(player) == id) {
                card = player->getCardId();
                break;
            }
        if (QuestSkillPersonalCutIn* cutIn = QuestSkillPersonalCutIn::create(none)) {
            cutIn->setSkillInfo(card, id, label.c_str());
            cutIn->setEnableSound(false);
            pass(cutIn);
        }
    }
}

// For flows that cannot go on without an answer. When showCutIn refuses, because the number is
// already showing or unknown, the callback is run here with 0; when it accepts, the answer is left
// to the cut-in.
void QuestBattleFlowCutIn::showAwaitedCutIn(int cutInId, CutInCallback callback, float delay) {
    if (!showCutIn(cutInId, callback, delay) && callback) callback(0);
}

void QuestBattleFlowCutIn::addCutIn(CutInLayer* cutIn, int tag) {
    if (!cutIn) return; // the cut-in has already reported
    cutIn->setVisible(true);
    // The layer is tagged and in the scene before it starts, so a repeat asked for during start()
    // already finds it.
    screenLayer()->addChild(cutIn, kCutInZOrder, tag);
    cutIn->start();
}

// Returns true when the request was taken and false when it was refused, in which case the
// callback is not run. True does not mean that the cut-in is over, nor that it has yet to end: a
// case without its art may already have answered.
bool QuestBattleFlowCutIn::showCutIn(int cutInId, CutInCallback callback, float) {
    // Wrapping the callback lets every case call finish without a test, since calling an empty
    // std::function throws. It is captured by value because layers and delays use it long after
    // this call has returned.
    auto finish = [callback](int result) {
        if (callback) callback(result);
    };
    // The chain grade's parts stay on the scene under their own tag between missions.
    if (cutInId == 10022) {
        mission().showRoyalAttackGrade(finish);
        return true;
    }
    if (screenLayer()->getChildByTag(cutInId)) {
        // Refused without an answer: a second ask is a repeat of the first's step (another
        // no-move tap, the clear seen twice), which the first's end already runs once.
        engine::log(engine::LogLevel::Warn, "QuestBattle: cut-in %d is already showing", cutInId);
        return false;
    }
    switch (cutInId) {
    case 10011:
        // Accepted with nothing to show and no callback run.
        return true;
    case QuestBattleIds::CUTIN_READY:
        PelmoraSoundManager::getInstance()->playSE("13019", false);
        playRandomPlayerVoice(CardVoiceType(kVoiceReadyAgain));
        // There is no layer for this one, and the callback is not used: the turn's ready mode
        // carries on from here.
        turn().setupReadyMode();
        return true;
    case QuestBattleIds::CUTIN_SHUFFLE: {
        if (!engine::FileUtils::getInstance()->isFileExist(kShuffleImage)) {
            // Without the banner the answer comes at once, so the caller's shuffle still takes
            // place.
            finish(0);
            return true;
        }
        engine::Sprite* sprite = engine::Sprite::create(kShuffleImage);
        if (!sprite) {
            finish(0);
            return true;
        }
        // The turn stands while the board is rebuilt; the shuffle's end resumes it.
        pauseInternal();
        // What the turn's length depends on: the banner and the new board's slide hold it.
        if (getQuestMode() == QUEST_MODE_PLAYER_TURN)
            engine::log(engine::LogLevel::Debug, "QuestBattle: the turn's board is shuffled");
        const float width = engine::Director::getInstance()->getVisibleSize().width;
        // Half the board's height puts the banner in the middle of the pieces; with no piece board
        // the fallback of 475 gives 237.5.
        const float y = (board().getPieceBoard() ? board().getPieceBoard()->boardHeight : 475.0f) * 0.5f;
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The banner starts outside the right edge: on a 640 wide screen it goes from x 960 to 320
        // in four frames, stands for a second, reports and then removes itself.
        sprite->setPosition(engine::Vec2(width * 1.5f, y));
        screenLayer()->addChild(sprite, kCutInZOrder, cutInId);
        const float frame = QuestBattleIds::kRenderInterval;
        sprite->runAction(engine::Sequence::create(
            engine::MoveTo::create(4 * frame, engine::Vec2(width / 2, y)), engine::DelayTime::create(1.0f),
            engine::CallFunc::create([finish] { finish(0); }), engine::RemoveSelf::create(), nullptr));
        return true;
    }
    case QuestBattleIds::CUTIN_QUEST_START:
        // Puzzle missions open with a layout part that a tap can close; the other battles use the
        // start layer.
        if (isPuzzleMissionBattle()) {
            presentTapClosingPart(loadPart(kPuzzleMissionStart), cutInId, finish);
            return true;
        }
        addCutIn(QuestStartCutIn::create(finish), cutInId);
        return true;
    case QuestBattleIds::CUTIN_QUEST_CLEAR:
        addCutIn(QuestClearCutIn::create(finish), cutInId);
        PelmoraSoundManager::getInstance()->playSE("13009", false);
        // The voice also names the prince whose victory voice the result screen plays.
        playRandomPlayerVoice(CardVoiceType(kVoiceVictory));
        return true;
    case QuestBattleIds::CUTIN_STAGE_STEP:
        // The stage number and count are read when the delay is over, not when the cut-in is asked
        // for.
        execDelay(0.5f, [this, finish, cutInId] {
            QuestStageStepCutIn* cutIn = QuestStageStepCutIn::create(finish);
            if (cutIn) cutIn->setStepInfo(currentStageIndex(), getStageNum());
            addCutIn(cutIn, cutInId);
        });
        return true;
    case QuestBattleIds::CUTIN_STAGE_CLEAR:
        // The turn is held here and this case does not release it, so whatever follows the
        // callback has to.
        pauseInternal();
        addCutIn(StageClearCutIn::create(finish), cutInId);
        return true;
    case QuestBattleIds::CUTIN_QUEST_FAILED:
        PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
        addCutIn(QuestFailedCutIn::create(finish), cutInId);
        return true;
    case QuestBattleIds::CUTIN_LOSE_UNDEFEATABLE:
        if (dimLayer()) dimLayer()->setVisible(true);
        // Tagged as the continue variant, so a request for CUTIN_LOSE_CONTINUE is refused while
        // this one is on screen.
        addCutIn(QuestLoseCutIn::create(finish), QuestBattleIds::CUTIN_LOSE_CONTINUE);
        return true;
    case QuestBattleIds::CUTIN_LOSE_CONTINUE:
        addCutIn(QuestLoseCutIn::create(finish), cutInId);
        return true;
    case QuestBattleIds::CUTIN_BOSS_BATTLE:
        PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
        execDelay(0.2f, [this, finish, cutInId] {
            QuestBossBattleStartCutIn* cutIn = QuestBossBattleStartCutIn::create(finish);
            // addCutIn is not used here because it would start the layer straight away, and the
            // alert look has to come between adding and starting. If the layer cannot be made, the
            // alert look and the sound still follow.
            if (cutIn) {
                cutIn->setVisible(true);
                cutIn->setStepInfo(currentStageIndex(), getStageNum());
                screenLayer()->addChild(cutIn, kCutInZOrder, cutInId);
            }
            // The alert look is set before the cut-in starts; the setting switches it off.
            display().setAlertMode(!PelmoraAppConfig::getAsBool(APP_CONFIG_CHINESIZE, false));
            if (cutIn) cutIn->start();
            PelmoraSoundManager::getInstance()->playSE("13007", false);
        });
        return true;
    case 10016:
    case 10017:
    case 10018:
    case 10019:
    case 10020: {
        static const char* const kTexts[] = {
            "ccbi/parts/quest/animationText/QuestBossBattle",
            "ccbi/parts/quest/animationText/QuestFinalBattle",
            "ccbi/parts/quest/animationText/QuestShowdown_chapter12",
            "ccbi/parts/quest/animationText/QuestBossBattle_chapter12",
            "ccbi/parts/quest/animationText/QuestFinalBattle_chapter12",
        };
        // The five case labels keep the index within 0 to 4, so a new number needs its own text in
        // the same place: 10018 gives index 2, the chapter 12 showdown.
        const std::string path = kTexts[cutInId - 10016];
        execDelay(0.2f, [this, path, finish, cutInId] {
            showBattleStartCutInSimply(path, cutInId, [finish] { finish(0); });
        });
        return true;
    }
    case QuestBattleIds::CUTIN_LEADER_SKILL:
    case QuestBattleIds::CUTIN_FRIEND_SKILL:
    case QuestBattleIds::CUTIN_MEMOPI_SKILL:
        showSkillCutIn(cutInId, finish);
        return true;
    case QuestBattleIds::CUTIN_FEVER:
        showFeverCutIn(finish);
        return true;
    case CUTIN_PUZZLE_MISSION_END: {
        PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
        // A missing layout reports at once, so the finale never waits on it.
        PartsBase* part =
            DispUtils::PartsLoadUI(screenLayer(), kPuzzleMissionEnd, [finish](PartsBase*) { finish(0); });
        // PartsLoadUI is given the parent itself, so only the tag, the order and the place are
        // left to set. The part is null when the layout is missing.
        if (part) {
            part->setTag(cutInId);
            part->setLocalZOrder(kCutInZOrder);
            part->setPosition(visibleCentre());
        }
        return true;
    }
    case QuestBattleIds::CUTIN_BOOST_ITEM:
        execDelay(0.2f, [this, finish] { showBoostItemCutIn(finish); });
        return true;
    case 10023:
        mission().runPrinceBonus([finish] { finish(0); });
        return true;
    default:
        engine::log(engine::LogLevel::Warn, "QuestBattle: no cut-in %d", cutInId);
        // An unknown number is refused without running the callback; showAwaitedCutIn is what
        // turns this into an answer.
        return false;
    }
}

// --- the cut-ins built from parts ---

void QuestBattleFlowCutIn::showBattleStartCutInSimply(const std::string& layout, int tag, Done then) {
    PartsBase* part = loadPart(layout.c_str());
    // A missing layout counts as one that has already ended, so the battle's start goes on without
    // the text.
    if (!part) {
        if (then) then();
        return;
    }
    // The part is captured as a bare pointer because it owns this callback: a counted reference in
    // here would tie the two together until the callback is cleared.
    part->setAnimCallback([part, then](const char*) {
        // Copied out first: clearing the callback destroys this closure. The part goes a
        // frame later, never from inside its own callback.
        const Done run = then;
        engine::RefPtr<PartsBase> keep(part);
        // The part stays on the layer until the next frame, so its callback is dropped first and a
        // further report from the animation cannot run the next step twice.
        keep->setAnimCallback(nullptr);
        if (run) run();
        keep->runAction(engine::RemoveSelf::create());
    });
    part->setPosition(visibleCentre());
    screenLayer()->addChild(part, kCutInZOrder, tag);
    // A part whose layout plays no timeline never reports an end, and the battle would wait on it
    // for good: the end comes on the next frame instead.
    DispUtils::PartsRunSequenceOrEnd(part, "",
                                     {.end = nullptr, .start = DispUtils::SequenceStart::kAnyRunning});
}

void QuestBattleFlowCutIn::presentTapClosingPart(PartsBase* part, int tag, CutInCallback done) {
    if (!part) {
        if (done) done(0);
        return;
    }
    // The part answers once: at its animation's end, or at a tap after the guard time.
    auto answered = std::make_shared<bool>(false);
    // Both flags are shared because the tap and animation callbacks hold separate copies of end,
    // and the delay below sets a value that the tap callback reads. A plain captured bool would be
    // a separate one in each copy.
    auto tapOpen = std::make_shared<bool>(false);
    auto end = [part, done, answered] {
        // Whichever comes first wins. A tap at 0.5 seconds does nothing, one at 0.9 ends the part,
        // and an animation end reported after that stops here.
        if (*answered) return;
        *answered = true;
        // Copied out first: clearing the callbacks destroys the closure that holds this one.
        const CutInCallback run = done;
        // The reference holds the part through run, which may well clear the layer it sits on, so
        // that the removal below still has a live node.
        engine::RefPtr<PartsBase> keep(part);
        keep->setAnimCallback(nullptr);
        keep->setCallbackOnClickBtn(nullptr);
        if (run) run(0);
        // Removed at the animation's end too: left in place, its layout takes the taps over the
        // board and the battle's buttons never answer again.
        keep->runAction(engine::RemoveSelf::create());
    };
    part->setAnimCallback([end](const char*) { end(); });
    // A lasting tap callback: a one-shot one would be spent by a tap inside the guard time.
    part->setCallbackOnClickBtn([end, tapOpen](PartsBase*, engine::Ref*, unsigned int) {
        if (*tapOpen) end();
    });
    // The delay captures only the flag and not the part, so it can still fire after the animation
    // has already ended and removed the part.
    execDelay(kTapGuardSeconds, [tapOpen] { *tapOpen = true; });
    part->setPosition(visibleCentre());
    screenLayer()->addChild(part, kCutInZOrder, tag);
}

void QuestBattleFlowCutIn::showSkillCutIn(int cutInId, CutInCallback done) {
    auto finish = [done](int result) {
        if (done) done(result);
    };
    // With skill cut-ins switched off the flow is the same, only without the picture: the caller
    // gets its answer at once.
    if (!isShowSkillCutIn()) {
        finish(0);
        return;
    }
    if (cutInId == QuestBattleIds::CUTIN_MEMOPI_SKILL) {
        QuestSkillMemopiCutIn* cutIn = QuestSkillMemopiCutIn::create(finish);
        if (cutIn) cutIn->setDispData(skills().getMemoryPieceIdsByHasMemopiSkill());
        addCutIn(cutIn, cutInId);
        return;
    }
    const bool leader = cutInId == QuestBattleIds::CUTIN_LEADER_SKILL;
    QuestPlayer* player = leader ? skills().getLeaderPlayer() : skills().getFriendPlayer();
    // The friend's cut-in also shows a leader skill, namely the one of the friend's card.
    const SkillData skill = questparty::leaderSkillOf(player);
    if (leader) {
        QuestSkillLeaderCutIn* cutIn = QuestSkillLeaderCutIn::create(finish);
        if (cutIn) cutIn->setSkillInfo(displayCardIdOf(player), skill.name, skill.description);
        addCutIn(cutIn, cutInId);
        return;
    }
    // The last value handed to setSkillInfo comes from the battle's supporter NPC flag and is
    // false when there is no config.
    QuestSkillFriendCutIn* cutIn = QuestSkillFriendCutIn::create(finish);
    if (cutIn)
        cutIn->setSkillInfo(displayCardIdOf(player), skill.name, skill.description,
                            getConfig() && getConfig()->configSupporterNpcFlg);
    addCutIn(cutIn, cutInId);
}

void QuestBattleFlowCutIn::setupFeverText() {
    // Built once and kept for later fevers. The container is set only after the layout has loaded,
    // so a failed load is tried again at the next fever.
    if (_feverTextContainer) return;
    _feverTextParts = loadPart(kFeverText);
    if (!_feverTextParts) return;
    _feverTextParts->stopAllActions();
    _feverTextParts->setVisible(false);
    _feverTextContainer = engine::Node::create();
    _feverTextContainer->setVisible(false);
    _feverTextContainer->addChild(_feverTextParts);
    // Added without a tag, so showCutIn's check for a running cut-in does not see it and a further
    // fever can start the slide again.
    screenLayer()->addChild(_feverTextContainer.get(), kCutInZOrder);
}

void QuestBattleFlowCutIn::showFeverCutIn(CutInCallback done) {
    setupFeverText();
    if (!_feverTextParts) {
        // The banner comes with the app's layouts; without it the fever starts at once.
        if (done) done(0);
        return;
    }
    engine::Node* node = _feverTextContainer.get();
    PartsBase* part = _feverTextParts;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float f = QuestBattleIds::getFrameRateForCocosAction();
    // The x values below are written for a 320 wide screen, and o centres them on the real one: at
    // 640 it is 160, so the stop at 152.5 lies at 312.5.
    const float o = (visible.width - 320) * 0.5f;
    constexpr float kY = 210;
    node->setAnchorPoint(engine::Vec2::ZERO);
    node->setVisible(true);
    DispUtils::PartsRunSequenceNamed(part, "Default Timeline");
    part->setVisible(true);
    // Put back at the right edge each time, because the node is reused and the last run left it at
    // the other end of its slide.
    node->setPosition(engine::Vec2(visible.width, kY));
    std::vector<engine::FiniteTimeAction*> steps;
    // Each x is one frame's move. Seven moves in, 16 frames of rest and five moves out make 28
    // frames before the callback.
    auto moveTo = [&](float x) { steps.push_back(engine::MoveTo::create(f, engine::Vec2(o + x, kY))); };
    for (float x : {243.0f, 189.0f, 157.5f, 146.0f, 150.5f, 155.5f, 152.5f})
        moveTo(x);
    steps.push_back(engine::DelayTime::create(16 * f));
    for (float x : {153.5f, 157.0f, 112.5f, 57.5f, -20.0f})
        moveTo(x);
    steps.push_back(engine::CallFunc::create([node, part, done] {
        if (done) done(0);
        part->stopAllActions();
        // The holder's actions are left running: a slide started again meanwhile is on it, and
        // stopping it would drop that start's answer and stall the turn that waits for it.
        node->setVisible(false);
    }));
    node->runAction(engine::Sequence::create(steps));
}

void QuestBattleFlowCutIn::showBoostItemCutIn(CutInCallback done) {
    PartsBase* part = loadPart(kItemActive);
    if (!part) {
        if (done) done(0);
        return;
    }
    const std::vector<int> ids = ConfigQuest::getInstance()->getBonusEffectIdList();
    static const char* const kTexts[] = {"01156", "01157", "01158", "01159"};
    // The layout has four slots. With two effect ids, slots 1 and 2 are filled and 3 and 4 hidden;
    // ids after the fourth are not shown.
    for (int i = 1; i <= 4; ++i) {
        const std::string label = "txt_item_" + std::to_string(i);
        const std::string slot = "node_item_" + std::to_string(i);
        if (static_cast<size_t>(i) > ids.size()) {
            if (engine::Node* n = part->getObject(slot.c_str())) n->setVisible(false);
            continue;
        }
        const int id = ids[static_cast<size_t>(i - 1)];
        // The row is fetched only after isById confirms it. An unknown id becomes type 0, which
        // leaves the slot's text as the layout has it, while type 3 takes the third text, 01158.
        const int type =
            MPuzzleBonusEffectDao::isById(id) ? MPuzzleBonusEffectDao::selectById(id).effectType : 0;
        if (type >= 1 && type <= 4)
            part->setText(label.c_str(), CCINIParserManager::getInstance()->getCNLang(kTexts[type - 1]));
    }
    PelmoraSoundManager::getInstance()->playSE("13023", false);
    // The tag is passed on because this part is added after a delay and outside showCutIn; done is
    // moved, so it must not be used after this line.
    presentTapClosingPart(part, QuestBattleIds::CUTIN_BOOST_ITEM, std::move(done));
}

// Puts the finale between the end of the connection and the next step. The step runs when the part
// ends, or at once if its layout is missing; while a finale is already on screen a second call is
// refused and its own step does not run.
void QuestBattleFlowCutIn::doPuzzleMissionResultAfterConnectionEnd(Done then) {
    showCutIn(
        CUTIN_PUZZLE_MISSION_END,
        [then](int) {
            if (then) then();
        },
        0);
}

QuestBattleFlowCutIn::~QuestBattleFlowCutIn() = default;
