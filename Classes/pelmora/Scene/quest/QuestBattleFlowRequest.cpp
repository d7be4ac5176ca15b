// The battle's requests at its end (finish, retire, continue) and what it does with
// their answers. A failed or unreadable battle start or finish keeps the resume file,
// so the battle can be resumed however the player leaves the error.
#include <memory>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Config/ConfigQuestContinue.h"
#include "Classes/pelmora/Config/PayingRequests.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/ultimate/TScoremodeUltimateRecodeDao.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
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
const std::string& kPathBattleStart = reqpath::ConfigQuest::battleStart;
const std::string& kPathBattleFinish = reqpath::ConfigQuest::battleFinish;
const std::string& kPathBattleRetire = reqpath::ConfigQuest::battleRetire;
constexpr int kResultFinishValidateError = 57;
constexpr int kResultFinishMissingError = 58;
constexpr int kResultChangeLine = 4;
constexpr int kResultUltimateFinished = 10001;
const std::string& kPathTutorialStart = reqpath::ConfigSectionTutorial::start;
const std::string& kPathTutorialFinish = reqpath::ConfigSectionTutorial::finish;

std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

// The skills used and the pieces erased, which the score-mode and puzzle-mission finishes report.
void setModeFinishCounts(ConfigQuest* quest, const ConfigQuestBattle* config) {
    quest->setUseSkillCnt(config ? config->getUseSkillCntSum() : 0);
    quest->setPanelCnt(config ? config->getErasePanelCnt() : 0);
}
} // namespace

// --- sending ---

void QuestBattle::finishRequestCommon(int apiType) {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->setDelegate(this);
    engine::HttpClient::getInstance()->setTimeoutForRead(kBattleRequestReadTimeout);
    quest->sendApi(static_cast<ConfigQuest::ApiType>(apiType));
}

void QuestBattle::sendToBattleFinish() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->setDelegate(this);
    // The points this battle earned, as a retire sends them: the point set here is also what
    // the result sequence and the point count-up read (QuestResultSequenceManager,
    // EventAnimLayer), and the total the server gave at the start would show the player the
    // old total, or no point screen at all, instead of what the battle earned.
    if (_config && _config->isRankingEventBattle()) {
        quest->setPoint(_config->getRankingPoint());
        quest->setPointBase(_config->getRankingPointBase());
    } else {
        setScoreAttackResult(quest);
    }
    if (!isSpecial() && !(_config && _config->isTwelfthLastBossBattle(false)))
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    setHideoutPieceCounts(quest);
    _finishSent = true;
    finishRequestCommon(ConfigQuest::BATTLE_FINISH);
}

void QuestBattle::setScoreAttackResult(ConfigQuest* quest) const {
    // The finish sends the play's score and its result screen and high score read it back.
    if (!_config || !_config->isScoreAttack) return;
    quest->setTotalScore(_config->getScoreAttackTotalScore());
    quest->setTotalDamage(_config->totalDamage);
    quest->setTurnCount(_config->turnCount);
    quest->setMaxDamage(_config->maxDamage);
}

void QuestBattle::setHideoutPieceCounts(ConfigQuest* quest) const {
    // The hideout pieces that appeared and were erased in this battle.
    quest->hideoutPieceAppearCount = _config ? _config->_hideoutPieceInfo._appearCount : 0;
    quest->hideoutPieceEraseCount = _config ? _config->_hideoutPieceInfo._eraseCount : 0;
}

void QuestBattle::sendToScoreModePlayFinish() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->obtainGold = _goldCounter;
    setModeFinishCounts(quest, _config.get());
    setHideoutPieceCounts(quest);
    quest->setDelegate(this);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    finishRequestCommon(_isScoremodeUltimate ? ConfigQuest::ULTIMATE_FINISH : ConfigQuest::SCOREMODE_FINISH);
}

void QuestBattle::sendToPuzzleMissionFinish() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->obtainGold = _goldCounter;
    setModeFinishCounts(quest, _config.get());
    // What this battle added to the mission, above what the server knew before it.
    quest->finishProgress = _puzzleMissionLogic ? _puzzleMissionLogic->_progress - quest->getProgress() : 0;
    setHideoutPieceCounts(quest);
    quest->setDelegate(this);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    finishRequestCommon(ConfigQuest::PUZZLE_MISSION_FINISH);
}

void QuestBattle::sendToContinue() {
    ConfigQuestContinue* next = ConfigQuestContinue::getInstance();
    if (PayingSend::isInFlight(next)) {
        // The continue is paid once: a second yes waits for the first one's answer.
        engine::log(engine::LogLevel::Warn, "QuestBattle: the continue is already on its way");
        return;
    }
    next->setQuestId(ConfigQuest::getInstance()->questId);
    next->setDelegate(this);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
    engine::HttpClient::getInstance()->setTimeoutForRead(kBattleRequestReadTimeout);
    next->sendTo(ConfigQuestContinue::API_QUEST_CONTINUE);
}

// --- answers ---

void QuestBattle::onBattleFinished() {
    if ((_config && _config->isTwelfthLastBossBattle(true)) || isSpecial()) {
        QuestResultSequenceManager::getInstance()->startSpecialQuestAfterStorySequence(this);
        return;
    }
    if (isUndefeatableQuest()) {
        const std::int64_t questId = ConfigQuest::getInstance()->questId;
        const std::int64_t story =
            MQuestDao::isById(questId) ? MQuestDao::selectById(questId).questAfterStoryId : 0;
        if (story < 1) {
            changeScene(SCENE_QUEST_LIST);
            return;
        }
        restoreSetting();
        ApplicationManager::getInstance()->setWaitManager(this);
        ApplicationManager::getInstance()->changeScene(
            SCENE_SCENARIO_PLAY_TOP, ScenarioLayerParameter(0, SCENE_QUEST_LIST, story, questId));
        return;
    }
    changeScene(SCENE_QUEST_RESULT);
}

int QuestBattle::getRetiredSceneId() const {
    const int scene = ConfigQuest::getInstance()->returnSceneId;
    // 271 stands for "back home".
    return scene == 271 || scene <= 0 ? SCENE_TOP_PAGE : scene;
}

namespace {
// What a finish answer leads to.
enum class FinishCheck { Ok, ValidateError, MissingError, Failed };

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

void QuestBattle::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    hideLoadingLayer(0, 0);
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (quest->getDelegate() == this) quest->setDelegate(nullptr);
    ConfigQuestContinue* next = ConfigQuestContinue::getInstance();
    if (next->getDelegate() == this) next->setDelegate(nullptr);
    _keepSaveDataOnExit = false;

    using Row = replytable::Row<QuestBattle, const std::string&, engine::Ref*>;
    static const Row kRows[] = {
        {kPathBattleFinish, &QuestBattle::battleFinishReply},
        {reqpath::ConfigQuest::puzzleMissionFinish, &QuestBattle::puzzleMissionFinishReply},
        {reqpath::ConfigQuest::ultimateFinish, &QuestBattle::ultimateFinishReply},
        {reqpath::ConfigQuest::scoremodeFinish, &QuestBattle::scoremodeFinishReply},
        {kPathTutorialStart, &QuestBattle::tutorialStartReply},
        {kPathTutorialFinish, &QuestBattle::tutorialFinishReply},
        {reqpath::ConfigQuest::rankingBattleResult, &QuestBattle::rankingBattleResultReply},
        {kPathBattleRetire, &QuestBattle::battleRetireReply},
        {ConfigQuestContinue::API_QUEST_CONTINUE, &QuestBattle::questContinueReply},
    };
    replytable::dispatch(*this, kRows, apiPath, apiPath, request);
}

void QuestBattle::battleFinishReply(const std::string& apiPath, engine::Ref* request) {
    if (!checkFinishResult(request)) return;
    switch (checkFinishReply(request)) {
    case FinishCheck::Ok:
        break;
    case FinishCheck::ValidateError:
    case FinishCheck::MissingError:
        return;
    case FinishCheck::Failed:
        engine::log(engine::LogLevel::Error, "QuestBattle: the battle finish answer cannot be read (code %d)",
                    dynamic_cast<ConfigBase*>(request) ? dynamic_cast<ConfigBase*>(request)->getResultCode()
                                                       : -1);
        onBattleRequestFailed(apiPath, request);
        return;
    }
    onBattleFinished();
}

void QuestBattle::puzzleMissionFinishReply(const std::string&, engine::Ref* request) {
    if (ConfigQuest::getInstance()->getDiscardFlg()) {
        changeScene(getRetiredSceneId());
        return;
    }
    engine::RefPtr<engine::Ref> held(request);
    doPuzzleMissionResultAfterConnectionEnd([this, held] {
        if (checkFinishResult(held.get())) changeScene(SCENE_QUEST_RESULT);
    });
}

void QuestBattle::ultimateFinishReply(const std::string&, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    if (config && config->getResultCode() == kResultUltimateFinished) {
        popupUltimateFinished();
        return;
    }
    if (!checkFinishResult(request)) return;
    const std::int64_t score = ConfigQuest::getInstance()->getScoreReviced();
    TScoremodeUltimateRecode row = TScoremodeUltimateRecodeDao::selectAll().front();
    const bool best = row.isMaxScore(score);
    row.setNewScore(score);
    TScoremodeUltimateRecodeDao::updateEntity(row);
    changeScene(best ? SCENE_SCORE_MODE_HIGH_SCORE : SCENE_SCORE_MODE_RESULT_ULTIAMTE);
}

void QuestBattle::scoremodeFinishReply(const std::string&, engine::Ref* request) {
    if (!checkFinishResult(request)) return;
    changeScene(ConfigQuest::getInstance()->getIsHighScore() ? SCENE_SCORE_MODE_HIGH_SCORE
                                                             : SCENE_SCORE_MODE_RESULT);
}

void QuestBattle::tutorialStartReply(const std::string&, engine::Ref*) {
    execDelay(0.1f, [this] { setSectionTutorialParts(0); });
}

void QuestBattle::tutorialFinishReply(const std::string&, engine::Ref*) {
    if (finishedSectionTutorial()) return;
    const std::function<void()> wait = std::move(_sectionTutorialWaitCommand);
    _sectionTutorialWaitCommand = nullptr;
    if (wait) wait();
}

void QuestBattle::rankingBattleResultReply(const std::string&, engine::Ref*) {
    changeScene(getRetiredSceneId());
}

void QuestBattle::battleRetireReply(const std::string&, engine::Ref*) {
    ConfigQuest::getInstance()->resetDataAfterRetired();
    changeScene(getRetiredSceneId());
}

void QuestBattle::questContinueReply(const std::string&, engine::Ref*) {
    ConfigQuestContinue* next = ConfigQuestContinue::getInstance();
    // A reply without both balances leaves the coins as they are.
    if (_config && next->hasBalances()) _config->updateTCoin(next->getCoin(), next->getFCoin());
    applyContinue();
}

namespace {
// No request tells the battle its stones: when the continue's error popup is closed, the
// question comes back with the last known ones, and the retire or finish reply brings the
// server's. The listener goes with its first answer (or with the battle).
void askAgainWhenClosed(QuestBattle* battle) {
    auto held = std::make_shared<engine::EventListenerCustom*>(nullptr);
    *held = engine::EventListenerCustom::create(
        PayingRequests::kErrorClosedEvent, [battle, held](engine::EventCustom* e) {
            auto* closed = static_cast<PayingRequests::ErrorClosed*>(e->getUserData());
            if (!closed || closed->layer != battle ||
                closed->apiPath != ConfigQuestContinue::API_QUEST_CONTINUE)
                return;
            battle->getEventDispatcher()->removeEventListener(*held);
            if (!battle->getContinueConfirmPopup()) battle->popupContinueConfirm();
        });
    battle->getEventDispatcher()->addEventListenerWithSceneGraphPriority(*held, battle);
}
} // namespace

void QuestBattle::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingLayer(0, 0);
    if (apiPath == ConfigQuestContinue::API_QUEST_CONTINUE) askAgainWhenClosed(this);
    // The battle's own start and finish have their own road; every other request the base popup.
    static const replytable::Row<QuestBattle, const std::string&, engine::Ref*> kOwnRoad[] = {
        {kPathBattleStart, &QuestBattle::onBattleRequestFailed},
        {kPathBattleFinish, &QuestBattle::onBattleRequestFailed},
    };
    if (replytable::dispatch(*this, kOwnRoad, apiPath, apiPath, request)) return;
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    _keepSaveDataOnExit = true;
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void QuestBattle::onBattleRequestFailed(const std::string& apiPath, engine::Ref* request) {
    // However the player leaves this error, the battle can be resumed.
    _keepSaveDataOnExit = true;
    auto* config = dynamic_cast<ConfigBase*>(request);
    engine::RefPtr<engine::Ref> held(request);
    auto resend = [this, held] {
        auto* failed = dynamic_cast<ConfigBase*>(held.get());
        if (!failed) return;
        failed->setDelegate(this);
        engine::HttpClient::getInstance()->setTimeoutForRead(kBattleRequestReadTimeout);
        if (!failed->retryRequest()) failed->sendTo(failed->getApiPath());
    };
    ConfigAllFileData* lines = ConfigAllFileData::getInstance();
    const int resultCode = config ? config->getResultCode() : 0;
    if (config && resultCode == kResultChangeLine && isRequestRetriable(apiPath) && lines->canChangeLine()) {
        lines->addChangeLinesTimes();
        lines->changeNextLine();
        stopAllActions();
        resend();
        return;
    }
    if (resultCode == kResultChangeLine) lines->resetChangeLineTimes();
    const std::string message =
        config ? getApiErrorMsg(apiPath, resultCode, config->getErrorCode(), request) : text("00137");
    const bool canLogin = config ? config->getLoginAble() : true;
    const bool canClose = config ? config->getCloseAble() : false;
    const bool canRetry = !config || resultCode == kResultChangeLine || config->getRetryAble();
    viewTrebleButtonPopup(message, text("10075"), engine::CallFunc::create([this] {
                              PelmoraSoundManager::getInstance()->playSE("11001", false);
                              _isReturningToTitle = true;
                              changeScene(SCENE_APP_TOP);
                          }),
                          canLogin, text("10265"), engine::CallFunc::create([this] {
                              PelmoraSoundManager::getInstance()->playSE("11001", false);
                              hidePopup(false);
                              changeScene(SCENE_SCORE_MODE_TOP);
                          }),
                          canClose, text("10266"), engine::CallFunc::create([this, resend] {
                              PelmoraSoundManager::getInstance()->playSE("11001", false);
                              hidePopup(false);
                              resend();
                          }),
                          canRetry, "", false);
}

void QuestBattle::eventConnectionUpdateApplication() {
    hideLoadingLayer(0, 0);
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    _keepSaveDataOnExit = true;
    PelmoraCoreLayer::eventConnectionUpdateApplication();
}

void QuestBattle::eventConnectionUpdateResource() {
    hideLoadingLayer(0, 0);
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    _keepSaveDataOnExit = true;
    PelmoraCoreLayer::eventConnectionUpdateResource();
}

void QuestBattle::eventConnectionUpdateMaster(bool flag) {
    hideLoadingLayer(0, 0);
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    _keepSaveDataOnExit = true;
    PelmoraCoreLayer::eventConnectionUpdateMaster(flag);
}

void QuestBattle::eventConnectionMaintenance(engine::ValueMap reply) {
    hideLoadingLayer(0, 0);
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    _keepSaveDataOnExit = true;
    ApplicationManager::getInstance()->setWaitManager(nullptr);
    PelmoraCoreLayer::eventConnectionMaintenance(std::move(reply));
}
