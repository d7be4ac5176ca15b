#include "Classes/pelmora/Scene/quest/QuestBattle.h"

#include <cfloat>
#include <cmath>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestContinue.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/QuestFeverDeco.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/quest/QuestMissionPlate.h"
#include "Classes/pelmora/parts/quest/QuestSkillConfirmPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr unsigned int kTouchUpInside = 32;
constexpr const char* kRenderKey = "QuestBattle::render";
} // namespace

QuestBattle* QuestBattle::create() {
    auto* battle = new QuestBattle();
    if (!battle->init()) {
        delete battle;
        return nullptr;
    }
    battle->autorelease();
    return battle;
}

QuestBattle::QuestBattle() : _battleMemberLogicManager(BattleMemberLogicManager::create()) {
    _savedPixelFormat = static_cast<int>(engine::Texture2D::getDefaultAlphaPixelFormat());
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA4444);
    engine::Director::getInstance()->setAnimationInterval(kPlayerTurnInterval);
    _defaultReadTimeout = engine::HttpClient::getInstance()->getTimeoutForRead();
    // The story's music may play on into the battle.
    if (!ConfigQuest::getInstance()->isScenarioBgmKeepPlayingBattleScene())
        PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
    // The forced first-run tutorial plays at the normal speed whatever the option says.
    if (!ConfigTutorialState::getInstance()->isForceTutorialFinished()) {
        _timeScaleFixed = true;
    } else {
        PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
        if (options->getBattleSpeedFlag()) _timeScale = options->getBattleSpeed();
    }
    ConfigQuest::getInstance()->setAutoplayCount(0);
}

QuestBattle::~QuestBattle() {
    ConfigSectionTutorial::clearDelegate(this);
    if (_puzzleMissionLogic) {
        _puzzleMissionLogic->removeClearedObserver(this);
        _puzzleMissionLogic->release();
        _puzzleMissionLogic = nullptr;
    }
    clearQueue();
    delete _autoBattleController;
    _autoBattleController = nullptr;
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (quest->getDelegate() == this) quest->setDelegate(nullptr);
    ConfigQuestContinue* next = ConfigQuestContinue::getInstance();
    if (next->getDelegate() == this) next->setDelegate(nullptr);
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    if (engine::Director::hasInstance()) engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    destroyParticleBuffer();
    destroyPlayerView();
    for (PartsBase* part : _royalAttackLayoutList)
        if (part) part->release();
    _royalAttackLayoutList.clear();
    for (engine::Texture2D* texture : _royalAttackTextureList)
        engine::TextureCache::getInstance()->removeTexture(texture);
    _royalAttackTextureList.clear();
    for (std::vector<engine::ParticleSystem*>& pool : _particlePool) {
        for (engine::ParticleSystem* system : pool)
            if (system) system->release();
        pool.clear();
    }
    // The battle's pictures and effects leave the caches with it.
    if (engine::Director::hasInstance()) PurgeUtil::purgeCachedDataWithoutFont();
}

engine::RefPtr<engine::Node>* QuestBattle::skillPeaceSlot(int index) {
    engine::RefPtr<engine::Node>* slots[] = {&_skillPeace1, &_skillPeace2, &_skillPeace3,
                                             &_skillPeace4, &_skillPeace5, &_skillPeace6};
    return index >= 0 && index < 6 ? slots[index] : nullptr;
}

engine::Node* QuestBattle::getSkillPeaceNode(int index) const {
    engine::RefPtr<engine::Node>* slot = const_cast<QuestBattle*>(this)->skillPeaceSlot(index);
    return slot ? slot->get() : nullptr;
}

engine::RefPtr<PartsBase>* QuestBattle::partsTapWaitSlot(int index) {
    engine::RefPtr<PartsBase>* slots[] = {&_partsTapWait1, &_partsTapWait2, &_partsTapWait3,
                                          &_partsTapWait4, &_partsTapWait5, &_partsTapWait6};
    return index >= 0 && index < 6 ? slots[index] : nullptr;
}

void QuestBattle::setConfig(std::shared_ptr<ConfigQuestBattle> config) {
    _config = std::move(config);
}

std::vector<QuestPlayer*> QuestBattle::getPlayerList() const {
    if (!_battleMemberLogicManager) return {};
    return _battleMemberLogicManager->getMemberList();
}

float QuestBattle::getPlayerHpRate() const {
    return _playerHPMax == 0 ? 0.0f : _playerHP / _playerHPMax;
}

void QuestBattle::prohibitChangingTimeScale() {
    _timeScaleFixed = true;
    _timeScale = 1.0f;
}

// --- layout wiring ---

engine::NodeLoader* QuestBattle::getLoader() {
    return QuestBattleLoader::loader();
}

namespace {
// A missing member or one of another kind writes the engine's assertion line with the
// binding's line and leaves the member empty.
template <class T>
bool bindTyped(engine::RefPtr<T>& slot, engine::Node* node, const char*, int line = __builtin_LINE()) {
    auto* typed = dynamic_cast<T*>(node);
    if (!typed) {
        layoutmembers::reportAssertion("Classes/pelmora/Scene/quest/QuestBattle", line);
        slot = nullptr;
        return true; // the name is ours
    }
    if (slot.get() != typed) slot = typed;
    return true;
}
} // namespace

bool QuestBattle::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    struct NodeRow {
        const char* name;
        engine::RefPtr<engine::Node> QuestBattle::*slot;
    };
    static const NodeRow kNodes[] = {
        {"_questBackLayer", &QuestBattle::_questBackLayer},
        {"_feverBackLayer", &QuestBattle::_feverBackLayer},
        {"_monsterLayer", &QuestBattle::_monsterLayer},
        {"_playerLayer", &QuestBattle::_playerLayer},
        {"_puzzleLayer", &QuestBattle::_puzzleLayer},
        {"_puzzleBack", &QuestBattle::_puzzleBack},
        {"_peaceBoard", &QuestBattle::_peaceBoard},
        {"_feverFrame02", &QuestBattle::_feverFrame02},
        {"_puzzleHeader", &QuestBattle::_puzzleHeader},
        {"_peaceLayer", &QuestBattle::_peaceLayer},
        {"_puzzleEffect", &QuestBattle::_puzzleEffect},
        {"_playerHPBarBody", &QuestBattle::_playerHPBarBody},
        {"_crownContainer", &QuestBattle::_crownContainer},
        {"_effectLayer", &QuestBattle::_effectLayer},
        {"_cutInLayer", &QuestBattle::_cutInLayer},
        {"_auto_play", &QuestBattle::_auto_play},
        {"_auto_play_tips", &QuestBattle::_auto_play_tips},
        {"_headerBar", &QuestBattle::_headerBar},
        {"_countDownBackLayer", &QuestBattle::_countDownBackLayer},
        {"_missionPlateBase", &QuestBattle::_missionPlateBase},
        {"_noMissionPlateBase", &QuestBattle::_noMissionPlateBase},
        {"_princeTouchLayer", &QuestBattle::_princeTouchLayer},
        {"_guardSkillFrameLeft", &QuestBattle::_guardSkillFrameLeft},
        {"_guardSkillFrameRight", &QuestBattle::_guardSkillFrameRight},
        {"_frameSideTop", &QuestBattle::_frameSideTop},
        {"_frameSideLeft", &QuestBattle::_frameSideLeft},
        {"_frameSideRight", &QuestBattle::_frameSideRight},
        {"_frameEdgeLeft", &QuestBattle::_frameEdgeLeft},
        {"_frameEdgeRight", &QuestBattle::_frameEdgeRight},
        {"_hideoutPieceCountNode", &QuestBattle::_hideoutPieceCountNode},
    };
    for (const NodeRow& row : kNodes) {
        if (member != row.name) continue;
        if (!node) return bindTyped(this->*row.slot, node, name);
        if ((this->*row.slot).get() != node) this->*row.slot = node;
        return true;
    }
    struct SpriteRow {
        const char* name;
        engine::RefPtr<engine::Sprite> QuestBattle::*slot;
    };
    static const SpriteRow kSprites[] = {
        {"_playerHPBarMeter", &QuestBattle::_playerHPBarMeter},
        {"_playerHPBarMeterRecovery", &QuestBattle::_playerHPBarMeterRecovery},
        {"_playerHPBarMeterRecoveryPred", &QuestBattle::_playerHPBarMeterRecoveryPred},
        {"_playerHPBarMeterDamage", &QuestBattle::_playerHPBarMeterDamage},
        {"_feverMeter", &QuestBattle::_feverMeter},
        {"_puzzleBoardDim", &QuestBattle::_puzzleBoardDim},
        {"iconAutoFast", &QuestBattle::iconAutoFast},
        {"iconAutoLock", &QuestBattle::iconAutoLock},
        {"_itemBoxIcon", &QuestBattle::_itemBoxIcon},
        {"_feverTextSprite", &QuestBattle::_feverTextSprite},
        {"_hideoutPieceCountMax", &QuestBattle::_hideoutPieceCountMax},
        {"_hideoutPieceIcon", &QuestBattle::_hideoutPieceIcon},
    };
    for (const SpriteRow& row : kSprites)
        if (member == row.name) return bindTyped(this->*row.slot, node, name);
    struct LabelRow {
        const char* name;
        engine::RefPtr<engine::Label> QuestBattle::*slot;
    };
    static const LabelRow kLabels[] = {
        {"_playerHPText", &QuestBattle::_playerHPText},
        {"_numItemBox", &QuestBattle::_numItemBox},
        {"_stageStatus", &QuestBattle::_stageStatus},
        {"_numScore", &QuestBattle::_numScore},
        {"_hideoutPieceCountLabel", &QuestBattle::_hideoutPieceCountLabel},
    };
    for (const LabelRow& row : kLabels)
        if (member == row.name) return bindTyped(this->*row.slot, node, name);
    struct ButtonRow {
        const char* name;
        engine::RefPtr<engine::ControlButton> QuestBattle::*slot;
    };
    static const ButtonRow kButtons[] = {
        {"_menuButton", &QuestBattle::_menuButton},         {"buttonAuto", &QuestBattle::buttonAuto},
        {"buttonAutoSkill", &QuestBattle::buttonAutoSkill}, {"_speedButton", &QuestBattle::_speedButton},
        {"_autoplayButton", &QuestBattle::_autoplayButton},
    };
    for (const ButtonRow& row : kButtons) {
        if (member != row.name) continue;
        bindTyped(this->*row.slot, node, name);
        if (row.slot == &QuestBattle::_autoplayButton && _autoplayButton)
            _autoplayButton->addTargetWithActionForControlEvents(
                this, cccontrol_selector(QuestBattle::pressedAutoplay), kTouchUpInside);
        return true;
    }
    struct PartsRow {
        const char* name;
        engine::RefPtr<PartsBase> QuestBattle::*slot;
    };
    static const PartsRow kParts[] = {
        {"_partsFeverFrame", &QuestBattle::_partsFeverFrame},
        {"_startRing", &QuestBattle::_startRing},
    };
    for (const PartsRow& row : kParts)
        if (member == row.name) return bindTyped(this->*row.slot, node, name);
    if (member == "_playerHPMeterBase") return bindTyped(_playerHPMeterBase, node, name);
    if (member == "_alertBackLayer") return bindTyped(_alertBackLayer, node, name);
    for (int i = 0; i < 6; ++i) {
        if (member == "_skillPeace" + std::to_string(i + 1)) {
            engine::RefPtr<engine::Node>& slot = *skillPeaceSlot(i);
            if (node && slot.get() != node) slot = node;
            return true;
        }
        if (member == "_partsTapWait" + std::to_string(i + 1))
            return bindTyped(*partsTapWaitSlot(i), node, name);
    }
    if (member == "_missionPlate") return bindTyped(_missionPlate, node, name);
    return false;
}

engine::SEL_CCControlHandler QuestBattle::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                        const char* name) {
    static constexpr handlertable::Button<QuestBattle> kButtons[] = {
        {"pressedMenu:", &QuestBattle::pressedMenu},
        {"onClickAuto", &QuestBattle::onClickAuto},
        {"onClickAutoSkill", &QuestBattle::onClickAutoSkill},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// --- controls ---

bool QuestBattle::CanUseSysReturnBtn() const {
    const int phase = getRestorePhase();
    if (phase == RESTORE_PHASE_QUEST_CLEAR || phase == RESTORE_PHASE_QUEST_LOSE) return false;
    if (_questMode != QUEST_MODE_READY && _questMode != QUEST_MODE_PLAYER_TURN) return false;
    return _pauseCount <= 0;
}

void QuestBattle::pressedMenu(engine::Ref*, unsigned int controlEvent) {
    if (controlEvent != kTouchUpInside) return;
    if (!CanUseSysReturnBtn()) return;
    executeCommand(COMMAND_MENU, nullptr);
}

void QuestBattle::onClickAuto(engine::Ref*, unsigned int controlEvent) {
    if (controlEvent != kTouchUpInside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    toggleAutoMode();
}

void QuestBattle::onClickAutoSkill(engine::Ref*, unsigned int controlEvent) {
    if (controlEvent != kTouchUpInside) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false);
    toggleAutoSkill();
}

void QuestBattle::pressedAutoplay(engine::Ref*, unsigned int controlEvent) {
    if (controlEvent != kTouchUpInside) return;
    // The AI driver that setupQuestView attaches to the button switches the AI, sets the
    // button's image and its tip; it holds the AI's state.
}

void QuestBattle::keyBackClicked(engine::Event* event) {
    keyBackClickedPopup(event);
}

// --- pause nesting and settings ---

void QuestBattle::scheduleRender() {
    if (_renderScheduled) return;
    schedule([this](float dt) { render(dt); }, kRenderInterval, kRenderKey);
    _renderScheduled = true;
}

void QuestBattle::unscheduleRender() {
    if (!_renderScheduled) return;
    unschedule(kRenderKey);
    _renderScheduled = false;
}

void QuestBattle::pauseInternal() {
    if (_pauseCount == 0) unscheduleRender();
    ++_pauseCount;
}

void QuestBattle::resumeInternal(float) {
    if (_pauseCount <= 0) return;
    --_pauseCount;
    if (_pauseCount != 0) return;
    scheduleRender();
    if (_turnTimer) _turnTimer->resetPrevFrameRealTime();
    // A popup of the pause (the menu) turned the screen's keep-on off.
    if (_autoBattleController)
        _autoBattleController->updateKeepScreenMode(_autoBattleController->getAutoMode());
}

void QuestBattle::changeAnimationInterval(double seconds) {
    engine::Director::getInstance()->setAnimationInterval(seconds);
    engine::Director::getInstance()->setNextDeltaTimeZero(true);
}

void QuestBattle::restoreSetting() {
    engine::Texture2D::setDefaultAlphaPixelFormat(
        static_cast<engine::Texture2D::PixelFormat>(_savedPixelFormat));
    engine::Director::getInstance()->setAnimationInterval(kNormalInterval);
}

void QuestBattle::changeScene(int sceneType) {
    restoreSetting();
    ApplicationManager* app = ApplicationManager::getInstance();
    app->setWaitManager(this);
    if (sceneType == SCENE_PUZZLE_MISSION_RANKING || sceneType == SCENE_KEYQUEST_QUEST_LIST)
        app->backToParentSceneExec(SceneBuildInfo(sceneType, nullptr));
    else
        app->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}

bool QuestBattle::isExistNavigationBar() const {
    return std::fabs(PlatformUtils::getViewHiddenHeight()) > FLT_EPSILON;
}

void QuestBattle::removeEffectAction(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
    node->removeFromParentAndCleanup(true);
}

void QuestBattle::setQuestMode(int mode) {
    if (mode == _questMode) return;
    _questMode = mode;
    // The board is dimmed while nothing on it may be touched.
    if (mode >= QUEST_MODE_TURN_RESULT && mode <= QUEST_MODE_DREAM) {
        showPuzzleBoardDim(true, 0.15f);
        hideCountdownClock();
        closePopupTargetMarkDisable(false);
    } else {
        showPuzzleBoardDim(false, 0.15f);
    }
}

void QuestBattle::pause() {
    CoreLayer::pause();
}
