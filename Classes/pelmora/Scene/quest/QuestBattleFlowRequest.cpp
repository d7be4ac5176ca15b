// The battle's requests at its end (finish, retire, continue) and what it does with
// their answers. A failed or unreadable battle start or finish keeps the resume file,
// so the battle can be resumed however the player leaves the error.
#include <memory>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Config/ConfigQuestContinue.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFinish.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowRequest.h"
#include "Classes/pelmora/Scene/quest/QuestBattlePopups.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageTutorial.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/startup/ConfigAllFileData.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/network/HttpClient.h"

namespace {
// References to the shared path constants: the reply table and the failure handling compare
// incoming paths with the same strings that reqpath defines.
const std::string& kPathBattleStart = reqpath::ConfigQuest::battleStart;
const std::string& kPathBattleFinish = reqpath::ConfigQuest::battleFinish;
const std::string& kPathBattleRetire = reqpath::ConfigQuest::battleRetire;
// The same two codes as in QuestBattleFlowPopups.cpp, where they open the popups; here they only
// keep checkFinishReply from sorting those answers as failed.
constexpr int kResultFinishValidateError = 57;
constexpr int kResultFinishMissingError = 58;
// The one code for which onBattleRequestFailed may switch the line and resend without asking the
// player.
constexpr int kResultChangeLine = 4;
constexpr int kResultUltimateFinished = 10001;
const std::string& kPathTutorialStart = reqpath::ConfigSectionTutorial::start;
const std::string& kPathTutorialFinish = reqpath::ConfigSectionTutorial::finish;

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

// The skills used and the pieces erased, which the score-mode and puzzle-mission finishes report.
void setModeFinishCounts(ConfigQuest* quest, const ConfigQuestBattle* config) {
    // Zeros are written when there is no record, because the shared ConfigQuest would otherwise
    // report the counts of an earlier battle.
    quest->setUseSkillCnt(config ? config->getUseSkillCntSum() : 0);
    quest->setPanelCnt(config ? config->getErasePanelCnt() : 0);
}
} // namespace

// --- sending ---

void QuestBattleFlowRequest::finishRequestCommon(int apiType) {
    // The finishes and retires go out through here, so they share one delegate and one read
    // timeout. The timeout is set on the shared HttpClient and holds for other requests too, until
    // one of the answer handlers puts _defaultReadTimeout back. The type comes as an int and is
    // cast unchecked, so it must be a ConfigQuest::ApiType value.
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->setDelegate(screenLayer());
    engine::HttpClient::getInstance()->setTimeoutForRead(kBattleRequestReadTimeout);
    quest->sendApi(static_cast<ConfigQuest::ApiType>(apiType));
}

void QuestBattleFlowRequest::sendToBattleFinish() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->setDelegate(screenLayer());
    // Mends a plainly wrong result: the point set here goes out as "eventPoint" and is what the
    // result sequence and the point count-up read as the points this battle earned
    // (QuestResultSequenceManager, EventAnimLayer). The total the server gave at the start
    // would report and show the old total as earned, or no point screen when it is 0.
    if (getConfig() && getConfig()->isRankingEventBattle()) {
        quest->setPoint(getConfig()->getRankingPoint());
        quest->setPointBase(getConfig()->getRankingPointBase());
    } else {
        setScoreAttackResult(quest);
    }
    // A special battle or a twelfth last boss battle sends its finish without the loading layer.
    // The handlers still ask for it to be hidden when the answer comes.
    if (!isSpecial() && !(getConfig() && getConfig()->isTwelfthLastBossBattle(false)))
        screenLayer()->showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    setHideoutPieceCounts(quest);
    // Set before the request goes out, so the flag already stands whenever the answer arrives. The
    // retry of an unreadable finish comes through this method again and sets it once more.
    _finishSent = true;
    finishRequestCommon(ConfigQuest::BATTLE_FINISH);
}

// Writes nothing unless there is a record and it is a score attack: other battles leave these four
// fields as they were. The hideout counts below differ, as they fall back to 0 and are set for
// every finish.
void QuestBattleFlowRequest::setScoreAttackResult(ConfigQuest* quest) const {
    // The finish sends the play's score and its result screen and high score read it back.
    if (!getConfig() || !getConfig()->isScoreAttack) return;
    quest->setTotalScore(getConfig()->getScoreAttackTotalScore());
    quest->setTotalDamage(getConfig()->totalDamage);
    quest->setTurnCount(getConfig()->turnCount);
    quest->setMaxDamage(getConfig()->maxDamage);
}

void QuestBattleFlowRequest::setHideoutPieceCounts(ConfigQuest* quest) const {
    // The hideout pieces that appeared and were erased in this battle.
    quest->hideoutPieceAppearCount = getConfig() ? getConfig()->_hideoutPieceInfo._appearCount : 0;
    quest->hideoutPieceEraseCount = getConfig() ? getConfig()->_hideoutPieceInfo._eraseCount : 0;
}

void QuestBattleFlowRequest::sendToScoreModePlayFinish() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->obtainGold = attack().getGoldCounter();
    // The counts, the gold and the hideout pieces are all put into ConfigQuest before the send at
    // the end of the method, since the request is made from that object.
    setModeFinishCounts(quest, getConfig().get());
    setHideoutPieceCounts(quest);
    quest->setDelegate(screenLayer());
    screenLayer()->showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    // The choice also decides who handles the answer: ultimateFinishReply works with the local
    // record row, scoremodeFinishReply with the high-score flag in ConfigQuest.
    finishRequestCommon(isScoremodeUltimate() ? ConfigQuest::ULTIMATE_FINISH : ConfigQuest::SCOREMODE_FINISH);
}

// Progress is reported as a difference: with the mission logic at 12 and ConfigQuest's progress at
// 7, the finish sends 5. Without a mission logic it sends 0.
void QuestBattleFlowRequest::sendToPuzzleMissionFinish() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->obtainGold = attack().getGoldCounter();
    setModeFinishCounts(quest, getConfig().get());
    // What this battle added to the mission, above what the server knew before it.
    quest->finishProgress =
        getPuzzleMissionLogic() ? getPuzzleMissionLogic()->_progress - quest->getProgress() : 0;
    setHideoutPieceCounts(quest);
    quest->setDelegate(screenLayer());
    screenLayer()->showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    finishRequestCommon(ConfigQuest::PUZZLE_MISSION_FINISH);
}

void QuestBattleFlowRequest::sendToContinue() {
    ConfigQuestContinue* next = ConfigQuestContinue::getInstance();
    // Tested before anything is changed, so a second press leaves the running request's quest id,
    // delegate and loading layer alone.
    if (PayingSend::isInFlight(next)) {
        // The continue is paid once: a second yes waits for the first one's answer.
        engine::log(engine::LogLevel::Warn, "QuestBattle: the continue is already on its way");
        return;
    }
    next->setQuestId(ConfigQuest::getInstance()->questId);
    // The continue has its own request object and does not pass through finishRequestCommon, so
    // its delegate and the read timeout have to be set here.
    next->setDelegate(screenLayer());
    screenLayer()->showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    engine::HttpClient::getInstance()->setTimeoutForRead(kBattleRequestReadTimeout);
    next->sendTo(ConfigQuestContinue::API_QUEST_CONTINUE);
}

// --- answers ---

void QuestBattleFlowRequest::onBattleFinished() {
    // The order of the cases matters: a special or twelfth last boss battle goes to its story
    // sequence even if its quest is also undefeatable. Only what neither case takes reaches the
    // ordinary result screen.
    if ((getConfig() && getConfig()->isTwelfthLastBossBattle(true)) || isSpecial()) {
        QuestResultSequenceManager::getInstance()->startSpecialQuestAfterStorySequence(screenLayer());
        return;
    }
    if (isUndefeatableQuest()) {
        const std::int64_t questId = ConfigQuest::getInstance()->questId;
        const std::int64_t story =
            MQuestDao::isById(questId) ? MQuestDao::selectById(questId).questAfterStoryId : 0;
        // Both an unknown quest id and a quest without a story give a value below 1, and the
        // player goes straight to the quest list. With a story id of 305, say, the scenario scene
        // is opened with that story and with the quest list as its scene parameter.
        if (story < 1) {
            changeScene(SCENE_QUEST_LIST);
            return;
        }
        ApplicationManager::getInstance()->changeScene(
            SCENE_SCENARIO_PLAY_TOP, ScenarioLayerParameter(0, SCENE_QUEST_LIST, story, questId));
        return;
    }
    changeScene(SCENE_QUEST_RESULT);
}

namespace {
// What a finish answer leads to.
enum class FinishCheck { Ok, ValidateError, MissingError, Failed };

// Sorts a finish answer by its code alone. Only 0 is Ok; null or an object that is no ConfigBase
// counts as Failed, just like an unknown code.
FinishCheck checkFinishReply(engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (!config) return FinishCheck::Failed;
    switch (config->getResultCode()) {
    case 0:
        return FinishCheck::Ok;
    case kResultFinishValidateError:
        return FinishCheck::ValidateError;
    case kResultFinishMissingError:
        return FinishCheck::MissingError;
    default:
        // Any other code left the reply unread: the result screen would show the
        // previous battle's results.
        return FinishCheck::Failed;
    }
}
} // namespace

void QuestBattleFlowRequest::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    screenLayer()->hideLoadingLayer(0, 0);
    // The client is shared, so the battle's timeout must not stay on it for requests that other
    // screens make later.
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Cleared only if the delegate is still this screen: another receiver may have been set in the
    // meantime and must keep its answers. The same holds for the continue request below.
    if (quest->getDelegate() == screenLayer()) quest->setDelegate(nullptr);
    ConfigQuestContinue* next = ConfigQuestContinue::getInstance();
    if (next->getDelegate() == screenLayer()) next->setDelegate(nullptr);
    // An answer has arrived, so the save data is no longer held back from the usual exit handling.
    // This has to come before the dispatch: a finish that turns out unreadable sets the flag to
    // true again in onBattleRequestFailed, and a later reset would undo that.
    setKeepSaveDataOnExit(false);

    using Row = replytable::Row<QuestBattleFlowRequest, const std::string&, engine::Ref*>;
    static const Row kRows[] = {
        {kPathBattleFinish, &QuestBattleFlowRequest::battleFinishReply},
        {reqpath::ConfigQuest::puzzleMissionFinish, &QuestBattleFlowRequest::puzzleMissionFinishReply},
        {reqpath::ConfigQuest::ultimateFinish, &QuestBattleFlowRequest::ultimateFinishReply},
        {reqpath::ConfigQuest::scoremodeFinish, &QuestBattleFlowRequest::scoremodeFinishReply},
        {kPathTutorialStart, &QuestBattleFlowRequest::tutorialStartReply},
        {kPathTutorialFinish, &QuestBattleFlowRequest::tutorialFinishReply},
        {reqpath::ConfigQuest::rankingBattleResult, &QuestBattleFlowRequest::rankingBattleResultReply},
        {kPathBattleRetire, &QuestBattleFlowRequest::battleRetireReply},
        {ConfigQuestContinue::API_QUEST_CONTINUE, &QuestBattleFlowRequest::questContinueReply},
    };
    // The path is given twice: once to find the row, once as the handler's first argument. The
    // result is not used, so an answer whose path has no row gets only the clean-up above.
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

void QuestBattleFlowRequest::battleFinishReply(const std::string& apiPath, engine::Ref* request) {
    // This first check opens the popup for codes 57 and 58 but lets an unreadable reply pass as
    // true, which is why the code is sorted a second time below.
    if (!popups().checkFinishResult(request)) return;
    switch (checkFinishReply(request)) {
    case FinishCheck::Ok:
        break;
    // checkFinishResult has already returned false for these two codes, so they do not normally
    // get this far; if they did, there would be nothing more to do.
    case FinishCheck::ValidateError:
    case FinishCheck::MissingError:
        return;
    case FinishCheck::Failed:
        engine::log(engine::LogLevel::Error, "QuestBattle: the battle finish answer cannot be read (code %d)",
                    dynamic_cast<ConfigBase*>(request) ? dynamic_cast<ConfigBase*>(request)->getResultCode()
                                                       : -1);
        // An answer that arrived but cannot be used takes the same way as a failed connection: the
        // save file is kept and the error popup can offer a retry.
        onBattleRequestFailed(apiPath, request);
        return;
    }
    onBattleFinished();
}

void QuestBattleFlowRequest::puzzleMissionFinishReply(const std::string&, engine::Ref* request) {
    // A discarded mission has no result to show, so both the cut-in and the check of the reply are
    // skipped.
    if (ConfigQuest::getInstance()->getDiscardFlg()) {
        changeScene(ConfigQuest::getInstance()->getRetiredSceneId());
        return;
    }
    // The cut-in ends long after this handler has returned, so the lambda holds a reference that
    // keeps the reply alive until its code is read. The check waits for the cut-in too, so an
    // error popup appears after it and not underneath.
    engine::RefPtr<engine::Ref> held(request);
    cutIns().doPuzzleMissionResultAfterConnectionEnd([this, held] {
        if (popups().checkFinishResult(held.get())) changeScene(SCENE_QUEST_RESULT);
    });
}

void QuestBattleFlowRequest::ultimateFinishReply(const std::string&, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // Has to be tested before checkFinishResult, which knows only codes 57 and 58: it would let
    // 10001 through, and a finished run would be stored as a new score.
    if (config && config->getResultCode() == kResultUltimateFinished) {
        popups().popupUltimateFinished();
        return;
    }
    if (!popups().checkFinishResult(request)) return;
    const std::int64_t score = ConfigQuest::getInstance()->getScoreReviced();
    TScoremodeUltimateRecode row = TScoremodeUltimateRecodeDao::selectAll().front();
    // Asked before setNewScore, while the row still holds only earlier scores; afterwards the
    // score would be measured against a row it is already part of. The answer picks the scene once
    // the row has been saved.
    const bool best = row.isMaxScore(score);
    row.setNewScore(score);
    TScoremodeUltimateRecodeDao::updateEntity(row);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(best ? SCENE_SCORE_MODE_HIGH_SCORE : SCENE_SCORE_MODE_RESULT_ULTIAMTE, nullptr));
}

void QuestBattleFlowRequest::scoremodeFinishReply(const std::string&, engine::Ref* request) {
    if (!popups().checkFinishResult(request)) return;
    // Unlike the ultimate finish, no local row is compared or saved here: the flag read from
    // ConfigQuest decides alone.
    changeScene(ConfigQuest::getInstance()->getIsHighScore() ? SCENE_SCORE_MODE_HIGH_SCORE
                                                             : SCENE_SCORE_MODE_RESULT);
}

void QuestBattleFlowRequest::tutorialStartReply(const std::string&, engine::Ref*) {
    execDelay(0.1f, [this] { tutorials().setSectionTutorialParts(0); });
}

void QuestBattleFlowRequest::tutorialFinishReply(const std::string&, engine::Ref*) {
    // With the section tutorial already finished, no waiting step is run. Otherwise the battle's
    // waiting command is taken out and run now, and an empty one is skipped.
    if (tutorials().finishedSectionTutorial()) return;
    const std::function<void()> wait = tutorials().takeSectionTutorialWaitCommand();
    if (wait) wait();
}

void QuestBattleFlowRequest::rankingBattleResultReply(const std::string&, engine::Ref*) {
    // The reply itself is not looked at: the request was sent on retiring, so the player leaves
    // for the retire scene whatever it says.
    changeScene(ConfigQuest::getInstance()->getRetiredSceneId());
}

void QuestBattleFlowRequest::battleRetireReply(const std::string&, engine::Ref*) {
    ConfigQuest::getInstance()->resetDataAfterRetired();
    // The scene id is read after the reset, so resetDataAfterRetired must leave it in place.
    changeScene(ConfigQuest::getInstance()->getRetiredSceneId());
}

void QuestBattleFlowRequest::questContinueReply(const std::string&, engine::Ref*) {
    ConfigQuestContinue* next = ConfigQuestContinue::getInstance();
    // A reply without both balances leaves the coins as they are.
    if (getConfig() && next->hasBalances()) getConfig()->updateTCoin(next->getCoin(), next->getFCoin());
    // Runs with or without new balances, but after they are stored, so whatever the continue sets
    // up already sees the new coin sum.
    finish().applyContinue();
}

namespace {
// No request tells the battle its stones: when the continue's error popup is closed, the
// question comes back with the last known ones, and the retire or finish reply brings the
// server's. The listener goes with its first answer (or with the battle).
void askAgainWhenClosed(PelmoraCoreLayer* battle, QuestBattlePopups* popups) {
    // The handler must know its own listener to remove it, yet the listener exists only after the
    // handler is made. The shared holder solves this: it is captured while empty and filled by the
    // assignment below.
    auto held = std::make_shared<engine::EventListenerCustom*>(nullptr);
    *held = engine::EventListenerCustom::create(
        PayingRequests::kErrorClosedEvent, [battle, popups, held](engine::EventCustom* e) {
            // Closing the error of another layer or another request is ignored, and the listener
            // stays registered for the one it waits for.
            auto* closed = static_cast<PayingRequests::ErrorClosed*>(e->getUserData());
            if (!closed || closed->layer != battle ||
                closed->apiPath != ConfigQuestContinue::API_QUEST_CONTINUE)
                return;
            // Removed before the question is asked, so one failed continue brings it back once;
            // the next failure registers a listener of its own. A question that is already open is
            // left alone.
            battle->getEventDispatcher()->removeEventListener(*held);
            if (!popups->getContinueConfirmPopup()) popups->popupContinueConfirm();
        });
    battle->getEventDispatcher()->addEventListenerWithSceneGraphPriority(*held, battle);
}
} // namespace

void QuestBattleFlowRequest::eventConnectionError(std::string apiPath, engine::Ref* request) {
    screenLayer()->hideLoadingLayer(0, 0);
    // Registered before the base handler below is called, so the listener is in place before that
    // popup can be closed.
    if (apiPath == ConfigQuestContinue::API_QUEST_CONTINUE) askAgainWhenClosed(screenLayer(), &popups());
    // The battle's own start and finish have their own road; every other request the base popup.
    static const replytable::Row<QuestBattleFlowRequest, const std::string&, engine::Ref*> kOwnRoad[] = {
        {kPathBattleStart, &QuestBattleFlowRequest::onBattleRequestFailed},
        {kPathBattleFinish, &QuestBattleFlowRequest::onBattleRequestFailed},
    };
    // A battle start or finish ends here, as its own popup replaces the common one. A failed
    // retire or continue finds no row and goes on to the base handler.
    if (replytable::dispatch(*this, kOwnRoad, apiPath, apiPath, request)) return;
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    setKeepSaveDataOnExit(true);
    // Named with its class so that the base handler itself runs; a plain virtual call could lead
    // back to this method.
    screenLayer()->PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// Reached in two ways: from eventConnectionError for a battle start or finish that failed to
// connect, and from battleFinishReply for a finish that was answered but cannot be used. The
// request may be null or no ConfigBase in either case.
void QuestBattleFlowRequest::onBattleRequestFailed(const std::string& apiPath, engine::Ref* request) {
    // However the player leaves this error, the battle can be resumed: the server never
    // heard this battle start or end, and deleting its file on the way to the score-mode
    // top would lose a battle the player had played.
    setKeepSaveDataOnExit(true);
    auto* config = dynamic_cast<ConfigBase*>(request);
    // The retry button may be pressed much later, so the request is held by reference in the
    // resend step and not as a bare pointer.
    engine::RefPtr<engine::Ref> held(request);
    // An answer without its request (no `ConfigBase`) leaves nothing to resend: a finish is sent
    // afresh, as the player asks for it; a start cannot be rebuilt here, so it offers no retry.
    const bool freshFinish = !config && apiPath == kPathBattleFinish;
    auto resend = [this, held, freshFinish] {
        auto* failed = dynamic_cast<ConfigBase*>(held.get());
        if (!failed) {
            if (freshFinish) sendToBattleFinish();
            return;
        }
        // After an answered finish, eventConnectionEnd has already cleared the delegate and put
        // the default timeout back, so both are set again before resending. Without the delegate
        // the new answer would not reach this screen.
        failed->setDelegate(screenLayer());
        engine::HttpClient::getInstance()->setTimeoutForRead(kBattleRequestReadTimeout);
        // The request's own retry is tried first; only if it refuses is the request sent anew to
        // the same path.
        if (!failed->retryRequest()) failed->sendTo(failed->getApiPath());
    };
    ConfigAllFileData* lines = ConfigAllFileData::getInstance();
    // Without a request the code is 0, so neither the line change nor the reset of its count below
    // can happen.
    const int resultCode = config ? config->getResultCode() : 0;
    // The resend without a popup needs all of it: a request, code 4, a path that may be retried
    // and a line left to change to. If one is lacking, the player is asked instead.
    if (config && resultCode == kResultChangeLine && screenLayer()->isRequestRetriable(apiPath) &&
        lines->canChangeLine()) {
        lines->addChangeLinesTimes();
        lines->changeNextLine();
        screenLayer()->stopAllActions();
        resend();
        return;
    }
    // Code 4 with no automatic resend: the count starts afresh, so a retry chosen by the player
    // can change lines again if it fails the same way.
    if (resultCode == kResultChangeLine) lines->resetChangeLineTimes();
    const std::string message =
        config ? screenLayer()->getApiErrorMsg(apiPath, resultCode, config->getErrorCode(), request)
               : text("00137");
    // Each flag shows or hides one button. A start without its request offers the title only; a
    // finish without its request offers the title and a retry. With a request, its own flags
    // decide, except that code 4 allows a retry whatever getRetryAble says.
    const bool canLogin = config ? config->getLoginAble() : true;
    const bool canClose = config ? config->getCloseAble() : false;
    const bool canRetry = config ? resultCode == kResultChangeLine || config->getRetryAble() : freshFinish;
    screenLayer()->viewTrebleButtonPopup(
        message, text("10075"), engine::CallFunc::create([this] {
            PelmoraSoundManager::getInstance()->playSE("11001", false);
            // Set before the scene change, so that whatever runs while the battle is being left
            // can already see where the player is going.
            setReturningToTitle(true);
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
        }),
        canLogin, text("10265"), engine::CallFunc::create([this] {
            PelmoraSoundManager::getInstance()->playSE("11001", false);
            screenLayer()->hidePopup(false);
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCORE_MODE_TOP, nullptr));
        }),
        canClose, text("10266"), engine::CallFunc::create([this, resend] {
            PelmoraSoundManager::getInstance()->playSE("11001", false);
            // The popup goes before the request does, so a retry that fails again can open a new
            // one.
            screenLayer()->hidePopup(false);
            resend();
        }),
        canRetry, "", false);
}

// This and the three handlers below share one pattern: hide the loading layer, restore the default
// timeout, keep the save file, then let the base class handle the event. The flag has to be set
// before the base call, because that call may leave the scene, and the battle should still be
// resumable afterwards.
void QuestBattleFlowRequest::eventConnectionUpdateApplication() {
    screenLayer()->hideLoadingLayer(0, 0);
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    setKeepSaveDataOnExit(true);
    screenLayer()->PelmoraCoreLayer::eventConnectionUpdateApplication();
}

void QuestBattleFlowRequest::eventConnectionUpdateResource() {
    screenLayer()->hideLoadingLayer(0, 0);
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    setKeepSaveDataOnExit(true);
    screenLayer()->PelmoraCoreLayer::eventConnectionUpdateResource();
}

// The flag is passed on to the base handler unread; nothing done here depends on it.
void QuestBattleFlowRequest::eventConnectionUpdateMaster(bool flag) {
    screenLayer()->hideLoadingLayer(0, 0);
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    setKeepSaveDataOnExit(true);
    screenLayer()->PelmoraCoreLayer::eventConnectionUpdateMaster(flag);
}

void QuestBattleFlowRequest::eventConnectionMaintenance(const engine::ValueMap& reply) {
    screenLayer()->hideLoadingLayer(0, 0);
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    setKeepSaveDataOnExit(true);
    // Maintenance needs one step more than the updates: the application's wait manager is cleared
    // before the base handler takes over.
    ApplicationManager::getInstance()->setWaitManager(nullptr);
    screenLayer()->PelmoraCoreLayer::eventConnectionMaintenance(reply);
}

QuestBattleFlowRequest::~QuestBattleFlowRequest() = default;
