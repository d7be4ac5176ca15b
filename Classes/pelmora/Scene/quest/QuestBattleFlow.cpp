// The battle's entry and exit, its frame and touches, the controller's phases with a cut-in,
// the numbered commands and the entries of a resumed battle.
#include <algorithm>
#include <exception>
#include <string>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDebugPrimitive.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/CountdownClock.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/core/PelmoraSaveDataManager.h"
#include "Classes/pelmora/data/MPuzzleMissionDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/ultimate/MScoremodeUltimateDao.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/PuzzleMissionLimitationLogic.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kAppStateEvent = "APP_STATE_CHANGE";
constexpr int kAppStatePause = 1001;

} // namespace

namespace {
// A first touch in the ready state starts the turn only below this line.
constexpr float kReadyTouchLimitY = 360.0f;
constexpr int kDebugPrimitiveZOrder = 37;
} // namespace

// --- entry and exit ---

void QuestBattle::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Without a battle record there is nothing to build: the scene stays a bare layer.
    if (!_config) return;
    ConfigQuest* quest = ConfigQuest::getInstance();
    quest->discardFlg = false;
    resetAI();
    quest->setAutoplayCount(0);
    _isScoremodeUltimate = MScoremodeUltimateDao::questIsScoremodeUltimate(quest->questId);
    _isPauseMenuLimited = false;
    _pauseMenuLeft = 3;
    _pendingCommandId = -1;
    _touchBeganFlag = false;
    setupQuestView();
    // No quest of this system is a raid battle.
    setAIBtn(0, quest->questGroupId, quest->isScoreMode, quest->isUltimate, quest->isPuzzleMission, false);
    enterBattle();
    setupBackground(_config ? _config->getQuestBackgroundId() : std::string());
    initializeTurnTimer();
    createCountdownClock();
    delete _autoBattleController;
    _autoBattleController =
        new AutoBattleController(this, _turnTimer.get(), buttonAuto.get(), buttonAutoSkill.get(),
                                 iconAutoFast.get(), iconAutoLock.get());
    _autoBattleController->setupAutoUi();
    _turnTimer->attachAutoBattleController(_autoBattleController);
    _isEnableAuto = _autoBattleController->isEnableAuto();
    setupBattleModeHeader();
    if (_startRing) {
        // The ring's "_visibleOnce" members belong to its first run only.
        PartsBase* ring = _startRing.get();
        ring->setAnimCallback([ring](const char*) {
            for (int i = 0; i < 4; ++i) {
                const std::string name = "_visibleOnce" + std::to_string(i);
                if (engine::Node* once = ring->getObject(name.c_str())) once->removeFromParent();
            }
        });
    }
    holdSpecialBattleStart();
    try {
        _autoBattleController->loadPartyColorAndAttack(getPlayerList());
    } catch (const std::exception& error) {
        // A prince of no piece colour (bad card data) leaves automatic play without the
        // party's attack table; the battle itself goes on.
        engine::log(engine::LogLevel::Error, "QuestBattle: %s", error.what());
    }
    scheduleRender();
}

void QuestBattle::setupBattleModeHeader() {
    auto hide = [](engine::Node* node) {
        if (node) node->setVisible(false);
    };
    const bool scoreAttackOrRanking = _config && (_config->isScoreAttack || _config->isRankingEventBattle());
    if (isPuzzleMissionBattle()) {
        hide(_puzzleHeader.get());
        hide(_numItemBox.get());
        hide(_itemBoxIcon.get());
        hide(_stageStatus.get());
        setupPuzzleMissionLogic();
        setupPuzzleMissionHeader();
        if (auto* frame = dynamic_cast<engine::Sprite*>(_frameSideTop.get()))
            frame->setTexture("images/ui/q021_mission_02.png");
        if (_partsFeverFrame)
            if (auto* upper = dynamic_cast<engine::Sprite*>(_partsFeverFrame->getObject("_feverFrameUpper")))
                upper->setTexture("images/ui/q021_mission_05.png");
        _attackScoreRate = 10000.0f;
        _skillScoreRate = 50000.0f;
        for (QuestPlayer* player : getPlayerList())
            if (player) _playerScoreMap[player] = 0;
        if (getRestorePhase() == RESTORE_PHASE_NEW) applyPuzzleMissionBonusEffects();
    } else if (isScoreModeBattle()) {
        hide(_numItemBox.get());
        hide(_itemBoxIcon.get());
    } else if (!scoreAttackOrRanking) {
        hide(_numScore.get());
    }
    setHideoutPieceNumVisible(canAppearHideoutPiece());
    prepareBannerInfo();
    warmUpCutIns();
    warmUpParts();
}

void QuestBattle::prepareBannerInfo() {
    // The next turn's information banner holds nothing this battle would show.
}

void QuestBattle::warmUpParts() {
    if (isPuzzleMissionBattle()) {
        // After the party is built: the royal attack's slots are the party's princes.
        settingRoyalAttack();
        settingPrinceBonus();
    }
    if (isPuzzleMissionBattle())
        for (const char* part :
             {"ccbi/parts/quest/puzzleMission/PointStarting", "ccbi/parts/quest/puzzleMission/ChainEfe"})
            if (PartsBase* loaded = DispUtils::PartsCreate(part)) DispUtils::PartsRemove(loaded);
    if (isPuzzleMissionBattle() || (_config && _config->isScoreAttack))
        if (PartsBase* loaded = DispUtils::PartsCreate("ccbi/parts/quest/puzzleMission/PointLanding"))
            DispUtils::PartsRemove(loaded);
    for (QuestPlayer* unit : getPlayerList())
        if (unit)
            if (PartsBase* effect = showPlayerAttackEffect(unit->getAttackEffectId(), unit->getPlayerAttr()))
                DispUtils::PartsRemove(effect);
}

void QuestBattle::holdSpecialBattleStart() {
    if (!_config) return;
    // These enemies come on with their own entrance in the start-up phases.
    if (getRestorePhase() == RESTORE_PHASE_NEW) {
        if (_config->isTwelfthLastBossBattle(false)) {
            if (_dimLayer) _dimLayer->setVisible(false);
            for (QuestMonster* monster : _monsterList)
                if (monster) monster->setVisible(false);
            if (engine::Node* boss = getBossObjectNode()) boss->setVisible(false);
        } else if (getSDCharaMonsterCount() > 0) {
            if (_dimLayer) _dimLayer->setVisible(false);
            setSDCharaMonsterVisible(false);
        } else if (getSDCharaTransformedMonsterCount() > 0) {
            if (_dimLayer) _dimLayer->setVisible(false);
        }
    }
    // Their scripted sequences play at the normal speed.
    constexpr std::int64_t kNormalSpeedQuestId = 212151;
    if (_config->isTwelfthLastBossBattle(false) || isUndefeatableQuest() ||
        _config->isSDCharaMonsterByPartTwoBarrierLastBattle() ||
        _config->isSDCharaMonsterByPartTwoLastBattle() ||
        ConfigQuest::getInstance()->questId == kNormalSpeedQuestId)
        prohibitChangingTimeScale();
    // A resumed scripted battle takes its enemies back as they were left: the barrier boss at
    // its barrier, a fallen first form of the part-two boss fallen.
    if (getRestorePhase() != RESTORE_PHASE_NEW) {
        if (_config->isSDCharaMonsterByPartTwoBarrierLastBattle()) {
            const int barrier = getStageEventCount(1);
            for (QuestMonster* monster : _monsterList) {
                if (!monster) continue;
                monster->setVisible(true);
                monster->resumeBarrierCcb(barrier);
            }
        }
        if (isPartTwoLastBossFirstForm() && !_monsterList.empty() && isDefeatAll()) {
            for (QuestMonster* monster : _monsterList) {
                if (!monster) continue;
                monster->setVisible(true);
                monster->doDefeatedAction(nullptr);
            }
        }
    }
}

void QuestBattle::setupPuzzleMissionLogic() {
    if (_puzzleMissionLogic) return;
    const int id = _config ? _config->getPuzzleMissionId() : ConfigQuest::getInstance()->getPuzzleMissionId();
    // A battle without a mission (id 0) has the logic of the empty row: it measures nothing.
    auto* logic = new PuzzleMissionLogic(MPuzzleMissionDao::selectById(id));
    if (!_savedPuzzleMissionState.empty())
        logic->loadFromData(_savedPuzzleMissionState);
    else
        logic->load();
    std::vector<std::int64_t> offending;
    logic->_isLimitationMatched = PuzzleMissionLimitationLogic::isMatchLimitation(
        id, TUserDeckCustomDao::selectByDeckNo(ConfigQuest::getInstance()->deckNo), offending);
    // The moment the mission is met is kept at once, whatever the turn does next.
    if (!logic->isCleared())
        logic->addClearedObserver(this, [this](PuzzleMissionLogic*) {
            if (_config) saveQuestData(_config->restorePhase);
        });
    _puzzleMissionLogic = logic;
}

void QuestBattle::applyPuzzleMissionBonusEffects() {
    const std::vector<int> ids = ConfigQuest::getInstance()->getBonusEffectIdList();
    const int skill = PuzzleMissionLogic::getSkillBonusEffect(ids);
    if (skill > 0) {
        for (QuestPlayer* player : getPlayerList()) {
            if (!player) continue;
            player->setSkillValue(static_cast<float>(skill));
            player->applyDispSkillRatio(false);
        }
    }
    const int fever = PuzzleMissionLogic::getFeverBonusEffect(ids);
    if (fever > 0) setFeverLevel(static_cast<float>(std::min(fever, getFeverMaxLevel())), true);
}

void QuestBattle::enterBattle() {
    PelmoraSaveDataManager* saves = PelmoraSaveDataManager::getInstance();
    engine::ValueMap data;
    const bool hadFile = saves->isExistQuestSaveData();
    if (hadFile && saves->loadQuestData(data) == PelmoraSaveDataManager::RESULT_SUCCESS &&
        restoreQuestData(data)) {
        auto saved = data.find("puzzleMissionState");
        if (saved != data.end() && saved->second.getType() == engine::Value::Type::MAP)
            _savedPuzzleMissionState = saved->second.asValueMap();
        return;
    }
    // With a resume file the record was set up only for a resume: a new battle built (and saved)
    // from it would have no party, no stages and no piece library.
    if (hadFile && _config) _config->setup();
    setupPlayerView();
    setupMonsterView(0);
    entryMonster(0.01f);
    // A party whose rows give no HP (the tutorial's) would start at 0 HP, lost before its first turn.
    if (_config) _playerHPMax = std::max(1, _config->getTotalPlayerHP());
    _playerHP = _playerHPMax;
    setupPuzzlePeace();
    saveQuestData(RESTORE_PHASE_NEW);
}

void QuestBattle::dumpProperties(engine::DumpWriter& out) const {
    PelmoraCoreLayer::dumpProperties(out);
    out.add("questMode", _questMode);
    out.add("aiOn", aiOn);
    out.add("aiState", static_cast<int>(aiState));
    out.add("aiTouchList", static_cast<int>(aiTouchList.size()));
}

void QuestBattle::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    // One frame later the controller resumes the saved phase or starts the battle.
    execDelay(0, [this] { postViewEvent("SceneSetup"); });
}

void QuestBattle::onExit() {
    // Set before the base's exit: what its children report on their way out is no view event.
    _leavingScene = true;
    PelmoraCoreLayer::onExit();
    if (_autoBattleController) _autoBattleController->finishBattle();
    unscheduleRender();
    unschedule(kResetTurnModeKey);
    unschedule(kLoseModeKey);
    if (_appStateListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_appStateListener);
        _appStateListener = nullptr;
    }
    if (!_keepSaveDataOnExit) {
        if (!_isReturningToTitle) PelmoraSaveDataManager::getInstance()->removeQuestSaveData();
        // A resumed battle's finish may have gone without its facility bonus; the next one has it.
        ConfigQuest::getInstance()->sendPointBonusRates = true;
    }
}

void QuestBattle::setupQuestView() {
    if (!_feverBackLayer) return;
    setupDebugParam();
    _viewFlags.reset(3);
    _viewFlags.set(4);
    soulCount() = 0;
    _boardScale = 1.0f / engine::Director::getInstance()->getContentScaleFactor();
    setupFeverBackground();
    if (!_debugPrimitive) {
        _debugPrimitive = DebugPrimitive::getInstance();
        _debugPrimitive->setParent(this);
        _debugPrimitive->setLocalZOrder(kDebugPrimitiveZOrder);
    }
    setupHeadUpDisplay();
    setupFeverText();
    if (!_countdownParent) {
        _countdownParent = engine::Node::create();
        addChild(_countdownParent.get());
    }
    ensurePieceBoard();
    setupRenderEffectNode();
    if (!_dimLayer) {
        // The dark cover lies over the view until the quest start (or a resume) fades it out.
        _dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128));
        addChild(_dimLayer.get());
    }
    saveBoardBasePositions();
    if (!_appStateListener) {
        _appStateListener =
            engine::EventListenerCustom::create(kAppStateEvent, [this](engine::EventCustom* event) {
                const int* state = event ? static_cast<const int*>(event->getUserData()) : nullptr;
                if (state && *state == kAppStatePause) onGamePause();
            });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
            _appStateListener, 1);
    }
}

void QuestBattle::setupHeadUpDisplay() {
    if (_alertBackLayer) _alertBackLayer->setVisible(false);
    if (_menuButton) _menuButton->setTouchExtendMargin(15);
    if (_guardSkillFrameLeft) _guardSkillFrameLeft->setVisible(false);
    if (_guardSkillFrameRight) _guardSkillFrameRight->setVisible(false);
    if (engine::Node* mark = _headerBar ? _headerBar->getChildByTag(999) : nullptr) {
        mark->setCascadeOpacityEnabled(true);
        mark->setOpacity(0);
    }
    _feverLevel = 0;
    _displayFeverLevel = 0;
    setupFeverMeterTimer();
    updateFeverMeterImage(0, true);
    // The fever frames show only while a fever runs.
    if (_partsFeverFrame) {
        hideEffectAction(_partsFeverFrame.get());
        _partsFeverFrame->setCascadeColorEnabled(true);
        _partsFeverFrame->setCascadeOpacityEnabled(true);
    }
    if (_feverFrame02) {
        _feverFrame02->setVisible(false);
        _feverFrame02->setCascadeColorEnabled(true);
        _feverFrame02->setCascadeOpacityEnabled(true);
    }
    if (_playerHPBarMeterRecoveryPred) {
        _playerHPBarMeterRecoveryPred->setScaleX(0);
        _playerHPBarMeterRecoveryPred->setOpacity(64);
    }
    showPuzzleBoardDim(true, 0.15f);
    setStageIndex(_stageCounter);
    setNumHideoutPiece(0, 1, false);
    setNumItemBox(0);
    setNumScore(0);
    _showSkillCutIn = PelmoraOptionManager::getInstance()->getSkillCutIn();
    if (_playerLayer) _playerLayer->setLocalZOrder(1);
    if (_monsterLayer) _monsterLayer->setLocalZOrder(0);
}

void QuestBattle::render(float dt) {
    // Cleared by every frame update: several gauges filling in one frame make one sound.
    _skillFullSePlayed = false;
    if (_questMode == QUEST_MODE_PLAYER_TURN) {
        updateTurnTimer();
        if (_groupSelect && _turnTimer)
            setFeverLevel(DebugParam::getInstance()->getLower("FeverUpTime.FeverMax") *
                              _turnTimer->getFeverProgressRate(),
                          true);
        double remain = getRemainTurnTime();
        notify(kEventRemainTurnTime, &remain);
        if (remain <= 0) {
            onTurnTimeUp();
        } else if (!tracingFromAPiece() && !_hintMode && _turnTimer && _turnTimer->isShowHint()) {
            executeCommand(COMMAND_HINT, nullptr);
            if (!checkAvailablePeace() && !_hintMode) executeCommand(COMMAND_NO_MOVE, nullptr);
        }
    }
    updateAutoBattle(dt);
    // The turn ended under a trace (its time ran out): the battle dropped the chain, so the
    // positions still queued would build one outside the turn, and a queue left behind would
    // make every later decision judge it instead of tracing anew.
    if (aiState == Touch && _questMode != QUEST_MODE_PLAYER_TURN) aiResetTouch();
    aiSchedule(dt);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (_timeScaleFixed)
        scheduler->setTimeScale(1.0f);
    else if (_questMode == QUEST_MODE_READY || _questMode == QUEST_MODE_PLAYER_TURN)
        scheduler->setTimeScale(getAutoSpeed());
    else
        scheduler->setTimeScale(_timeScale);
}

void QuestBattle::execReady() {
    setupReadyMode();
}

// --- touches ---

bool QuestBattle::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (aiOn || !touch) return false;
    const engine::Vec2 point = touch->getLocation();
    _touchBeganPoint = point;
    _touchPoint = point;
    _touchPeace = nullptr;
    if (_pauseCount > 0 || _movingPeaceCount > 0) return false;
    if (_questMode == QUEST_MODE_READY) {
        // A tap on an enemy marks it instead of starting the turn.
        if (checkMonsterOnTouchBegan() || point.y >= kReadyTouchLimitY) return true;
        countDownForTurnMode();
        return onTouchBegan(touch, event);
    }
    if (_questMode != QUEST_MODE_PLAYER_TURN) return true;
    if (_autoBattleController &&
        _autoBattleController->getAutoMode() != AutoBattleController::AUTO_MODE_OFF) {
        checkMonsterOnTouchBegan();
        return true;
    }
    if (!checkAvailablePeace()) {
        // The board's own touch road: it empties chain, sweep and lines, takes the point and
        // sends the shuffle command, and no chain starts.
        touchBeganOnBoard(point);
        _touchingChain = false;
        return true;
    }
    _touchingChain = touchBeganOnBoard(point);
    if (!_touchPeace) checkMonsterOnTouchBegan(); // no piece under the finger: maybe an enemy
    return true;
}

void QuestBattle::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!touch || !_touchingChain || _questMode != QUEST_MODE_PLAYER_TURN) return;
    touchMovedOnBoard(touch->getLocation());
}

void QuestBattle::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!touch || !_touchingChain) return;
    _touchingChain = false;
    if (_questMode == QUEST_MODE_PLAYER_TURN) touchEndedOnBoard(touch->getLocation());
}

// --- the controller's phases with a cut-in ---

void QuestBattle::playBoostItemCutIn() {
    // The boost-item banner opens a puzzle mission's first stage; other battles go on at once.
    if (!isPuzzleMissionBattle() || _stageCounter > 0) {
        postViewEvent("BoostItemCutIn");
        return;
    }
    if (_countdownClock && _turnTimer) _countdownClock->show(_turnTimer.get());
    if (ConfigQuest::getInstance()->getBonusEffectIdList().empty()) {
        postViewEvent("BoostItemCutIn");
        return;
    }
    execDelay(1.5f, [this] {
        showAwaitedCutIn(
            CUTIN_BOOST_ITEM, [this](int) { postViewEvent("BoostItemCutIn"); }, 0);
    });
}

void QuestBattle::playStageStepCutIn() {
    // The pieces slide in with the step cut-in, or before the phase ends without one.
    const bool slidIn = isBoardShown();
    if (isShowStageStepCutIn() && !isPuzzleMissionBattle() &&
        !(_config && _config->isTwelfthLastBossBattle(false))) {
        showAwaitedCutIn(
            CUTIN_STAGE_STEP, [this](int) { postViewEvent("StageStepCutIn"); }, 0);
        if (!slidIn) slideInPuzzlePeace();
        return;
    }
    const float wait = slidIn ? 0.1f : slideInPuzzlePeace();
    execDelay(wait, [this] { postViewEvent("StageStepCutIn"); });
}

void QuestBattle::beforeTransformEffectPhase() {
    if (_config && _config->isSDCharaMonsterByPartTwoBarrierLastBattle()) {
        setupBeforeTransformEffectByPartTwoBarrierLastBoss(
            [this] { postViewEvent("PlayEffectBeforeTransformEnemyStartPhase"); });
        return;
    }
    postViewEvent("PlayEffectBeforeTransformEnemyStartPhase");
}

void QuestBattle::playStageBgm() const {
    if (!_config) return;
    const bool last = _config->getCurrentStageIndex() == _config->getStageNum();
    const std::string cue = last ? _config->getBossBgmId() : _config->getNormalBgmId();
    if (!cue.empty()) PelmoraSoundManager::getInstance()->playBGM(cue.c_str(), true);
}

void QuestBattle::playQuestStartCutIn() {
    int cutInId = 10016;
    // The twelfth chapter's last boss opens with its own text, without the dark cover (the
    // battle's entry took it away).
    if (!_config || !_config->isTwelfthLastBossBattle(false)) {
        if (_dimLayer) _dimLayer->setVisible(true);
        if (_config && _config->isSDCharaMonsterByPartTwoLastBattle())
            cutInId = 10018;
        else if (_config && _config->isSDCharaMonsterByPartTwoBarrierLastBattle())
            cutInId = 10020;
        else
            cutInId = CUTIN_QUEST_START;
    }
    showAwaitedCutIn(
        cutInId,
        [this](int) {
            if (_dimLayer) {
                // Back to 128 once hidden: a cover shown again at 0 would show nothing.
                _dimLayer->runAction(engine::Sequence::create(engine::FadeTo::create(0.1f, 0),
                                                              engine::Hide::create(),
                                                              engine::FadeTo::create(0, 128), nullptr));
            }
            postViewEvent("QuestStartCutIn");
        },
        0);
}

void QuestBattle::onGamePause() {
    if (_menuPopup || _optionPopup || _continueConfirmPopup || _shopCoinListPopup || _tipsPopup ||
        _retireConfirmPopup || _finishValidateErrorPopup || _finishMissingErrorPopup)
        return;
    if (getCurrentPopup()) return;
    if (!CanUseSysReturnBtn()) return;
    // Before the battle pauses for its menu.
    closeSkillConfirmPopup();
    executeCommand(COMMAND_MENU, nullptr);
}

void QuestBattle::notify(int eventId, void* data) {
    PelmoraCoreLayer::notify(eventId, data);
}

int QuestBattle::getRestorePhase() const {
    return _config ? _config->restorePhase : _restorePhase;
}

void QuestBattle::onTouchCancelled(engine::Touch*, engine::Event*) {
    // A cancelled trace judges nothing. Left marked, the next lift would judge whatever chain
    // is on the board by then; under auto play that chain is auto play's own, so it stays.
    const bool autoPlays =
        _autoBattleController && _autoBattleController->getAutoMode() != AutoBattleController::AUTO_MODE_OFF;
    if (autoPlays) {
        _touchingChain = false;
        return;
    }
    dropTouchTrace();
}

// ---- the numbered commands ----

int QuestBattle::executeCommand(int command, void* argument) {
    const int result = PelmoraCoreLayer::executeCommand(command, argument);
    switch (command) {
    case COMMAND_QUEST_CLEAR:
        PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
        showCutIn(
            CUTIN_QUEST_CLEAR, [this](int) { executeCommand(COMMAND_QUEST_CLEAR_END, nullptr); }, 0);
        return result;
    case COMMAND_QUEST_CLEAR_END:
        executeCommand(COMMAND_SEND_FINISH, nullptr);
        return result;
    case COMMAND_MENU:
        showPopup(11001, nullptr, 0, !isUnquitableQuest());
        PlatformUtils::setKeepScreenOn(false);
        return result;
    case COMMAND_SHUFFLE:
        doShuffle();
        return result;
    case COMMAND_HINT:
        showHint();
        return result;
    case COMMAND_FEVER_START:
        if (_groupSelect) return result;
        startFeverMode();
        return result;
    case COMMAND_FEVER_END:
        if (!_groupSelect) return result;
        endFeverMode();
        return result;
    case COMMAND_BOMB:
        if (argument) doBombPeaceEffect(*static_cast<engine::Vec2*>(argument));
        return result;
    case COMMAND_HIDEOUT_PIECE:
        if (argument) doHideoutPieceEffect(*static_cast<engine::Vec2*>(argument));
        return result;
    case COMMAND_NO_MOVE:
        showCutIn(
            CUTIN_SHUFFLE, [this](int) { executeCommand(COMMAND_SHUFFLE, nullptr); }, 0);
        return result;
    case COMMAND_SEND_FINISH: {
        auto send = [this] {
            if (isPuzzleMissionBattle())
                sendToPuzzleMissionFinish();
            else if (isScoreModeBattle())
                sendToScoreModePlayFinish();
            else
                sendToBattleFinish();
        };
        // The finished section tutorials are reported first, one reply at a time.
        if (finishedSectionTutorial())
            _sectionTutorialWaitCommand = send;
        else
            send();
        return result;
    }
    case COMMAND_UNDEFEATABLE_END:
        pushQueue([this](Done next) {
            checkStageEvent(5, next);
            return true;
        });
        // No stage event sends the finish: without it a lost undefeatable battle stays on screen.
        pushQueue([this](Done next) {
            executeCommand(COMMAND_SEND_FINISH, nullptr);
            next();
            return true;
        });
        executeQueue();
        return result;
    case 659: // the piece at the board position handed over becomes a bomb
    case 660: // ... or the ring
        if (argument) {
            if (PeaceView* piece = getPeaceFromMatrix(*static_cast<engine::Vec2*>(argument))) {
                const bool bomb = command == 659;
                changePeace(piece, getPeaceLibWithKind(bomb ? PIECE_KIND_BOMB : PIECE_KIND_RING),
                            bomb && _config && _config->hasBombWithEnhanced());
                if (bomb) piece->setSelected(false);
            }
        }
        return result;
    case 661: // a recovery piece at the board position handed over
        if (argument) appearRecoveryPeace(*static_cast<engine::Vec2*>(argument));
        return result;
    case COMMAND_CRITICAL:
        if (argument) showCriticalMark(*static_cast<engine::Vec2*>(argument));
        return result;
    case 669:
        if (argument) setQuestMode(*static_cast<int*>(argument));
        return result;
    default:
        return result;
    }
}

// ---- the end of a refill, the shuffle ----

void QuestBattle::onEndFillTheGap() {
    // A ring that reached the bottom flies off to the top left.
    if (PeaceView* ring = checkRingReachBottomWithRow())
        moveRingPeaceToTopLeft(engine::Vec2(static_cast<float>(ring->column), static_cast<float>(ring->row)));
    // Each refill counts a changed piece chance down; its board backdrop goes with it.
    if (_config && _config->decChangePanelProbCount()) applyBoardBgEffect(0);
    if (!checkAvailablePeace() && !changePeaceForAvoidShuffle()) executeCommand(COMMAND_NO_MOVE, nullptr);
    selectGroup();
}

void QuestBattle::doShuffle() {
    setupPuzzlePeace();
    const float t = slideInPuzzlePeace();
    execDelay(t, [this] {
        resumeInternal(0);
        selectGroup();
    });
}

// --- souls, a random prince, the ring attack ---

void QuestBattle::completedSoulCSAAction(engine::Node* node) {
    if (!node) return;
    node->setTag(node->getTag() & ~2);
    const engine::Vec2 position = node->getPosition();
    const int pending = _soulCount--;
    if (pending == 1) moveSoul(position);
}

QuestPlayer* QuestBattle::getPlayerRandom() {
    const std::vector<QuestPlayer*> players = getPlayerList();
    return players.empty() ? nullptr : players[static_cast<size_t>(engine::random::rand()) % players.size()];
}

int QuestBattle::calcRingAttackDamage() {
    const int alive =
        static_cast<int>(std::count_if(_monsterList.begin(), _monsterList.end(), questparty::isAlive));
    return _config ? _config->calcRingAttackPoint(alive) : 0;
}

// --- entries of a resumed battle ---

void QuestBattle::resumeQuestBattle() {
    if (_dimLayer) {
        // Back to 128 once hidden: the cut-ins that show the cover again only make it
        // visible, and a cover left at 0 would show nothing.
        _dimLayer->runAction(engine::Sequence::create(engine::FadeTo::create(0.1f, 0), engine::Hide::create(),
                                                      engine::FadeTo::create(0, 128), nullptr));
    }
    switch (getRestorePhase()) {
    case 0:
    case 1:
        resumeQuestBattleReady();
        break;
    case 2:
        resumeQuestBattleEnemyTurn();
        break;
    case 3:
        resumeQuestBattleQuestClear();
        break;
    case 4:
        resumeQuestBattleQuestLose();
        break;
    case 5:
        resumeQuestBattleStageEnd();
        break;
    default:
        break;
    }
}

void QuestBattle::resumeQuestBattleReady() {
    execReady();
    if (isPuzzleMissionBattle() && _countdownClock && _turnTimer) _countdownClock->show(_turnTimer.get());
}

void QuestBattle::resumeQuestBattleEnemyTurn() {
    // The interrupted turn is not played again: its turn counts down and the enemies act.
    // (Replaying its result would let a player skip the enemies' count by leaving mid-turn.)
    _pendingAttackCount = 0;
    bool due = false;
    for (QuestMonster* monster : _monsterList) {
        if (!monster) continue;
        monster->decrementTurnCount();
        due = due || monster->getRemainTurnCount() <= 0;
    }
    // The attack mode, as a turn's end sets it: the state was saved in the player's turn, and
    // left in that mode the board would take a new chain while the enemies act.
    setQuestMode(QUEST_MODE_ATTACK);
    scheduleMonsterAttackCheck(due ? 0.5f : 0.2f);
}

void QuestBattle::resumeQuestBattleStageEnd() {
    if (isPartTwoLastBossFirstForm()) {
        setupPartTwoLastBossNextStage();
        return;
    }
    if (_config && _config->isTwelfthLastBossBattle(false)) {
        setupTwelfthLastBossWithdrew();
        return;
    }
    // Before the last stage the finish would grant a clear of stages never played: the
    // resume plays the stage end and goes on to the next stage instead.
    if (getStageCounter() + 1 < getStageNum()) {
        showStageClear();
        return;
    }
    pushQueue([this](Done next) {
        checkStageEvent(3, next);
        return true;
    });
    pushQueue([this](Done next) {
        finishResumedQuest();
        next();
        return true;
    });
    executeQueue();
}

void QuestBattle::resumeQuestBattleQuestClear() {
    // The restored enemies are dead and hidden: the defeat shows them without their marks.
    auto uncover = [](QuestMonster* monster) {
        if (!monster) return;
        monster->hideControlItem();
        monster->hideTargetMark();
        monster->setVisible(true);
    };
    if (_config && _config->isSDCharaMonsterByPartTwoBarrierLastBattle()) {
        std::for_each(_monsterList.begin(), _monsterList.end(), uncover);
        setupPartTwoBarrierLastBossDefeat();
        return;
    }
    if (isPartTwoLastBossLastForm()) {
        std::for_each(_monsterList.begin(), _monsterList.end(), uncover);
        setupPartTwoLastBossDefeat();
        return;
    }
    if (_config && _config->isTwelfthLastBossBattle(false)) {
        uncover(getTwelfthLastBossBody());
        setupTwelfthLastBossDefeat();
        return;
    }
    finishResumedQuest();
}

void QuestBattle::finishResumedQuest() {
    execDelay(0.5f, [this] {
        questparty::victoryMembers(getPlayerList());
        executeCommand(isPuzzleMissionBattle() ? COMMAND_SEND_FINISH : COMMAND_QUEST_CLEAR, nullptr);
    });
}

void QuestBattle::resumeQuestBattleQuestLose() {
    // Coins spent since the file was written paid for a continue: it is applied without asking.
    if (_config) {
        const int now = _config->getTCoinSumFromDao();
        if (now < _config->getTCoinSum()) {
            _config->setTCoinSum(now);
            setLoseModeWithContinueConfirm(false);
            return;
        }
    }
    setLoseModeWithContinueConfirm(true);
}
