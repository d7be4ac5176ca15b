/*
 * Sets up and tears down a puzzle battle around settings shared by the whole app, and holds its
 * wiring: layout nodes, buttons, pause nesting and skill effect dispatch. The constructor changes
 * the default texture format and the frame interval, which restoreSetting puts back; the
 * destructor resets the read timeout and the time scale. One member table drives the binding of
 * layout nodes, the report of missing ones and their release. Pauses are counted: the first stops
 * the render callback and the last resume restarts it. Effect types are looked up in a table of
 * handlers built once.
 */
#include "Classes/pelmora/Scene/quest/QuestBattle.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "Classes/pelmora/Config/ConfigPeaceBoard.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Config/ConfigQuestContinue.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/quest/AutoBattleController.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/PeaceBoardLayer.h"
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
} // namespace

// Hands back an autoreleased battle, so a caller that keeps it must retain it or add it to a
// parent. When init fails, the battle is deleted at once, which also runs the destructor's resets,
// and null is returned.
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
    // The old format is read before it is replaced, so that restoreSetting can put it back.
    // RGBA4444 takes 16 bits a pixel where RGBA8888 takes 32: a 1024 × 1024 picture needs 2 MB,
    // not 4.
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
    resetAI();
}

QuestBattle::~QuestBattle() {
    // Drops the battle's own references to its layout nodes; those still in the tree live on there
    // until removeAllChildrenWithCleanup further down. The teardown calls after this one find the
    // members empty and must not count on them.
    releaseLayoutMembers();
    if (_puzzleMissionLogic) {
        // The mission logic is reference counted and may outlive the battle, so it must forget its
        // observer before the battle gives up its reference.
        _puzzleMissionLogic->removeClearedObserver(this);
        _puzzleMissionLogic->release();
        _puzzleMissionLogic = nullptr;
    }
    clearQueue();
    // Automatic play's controller goes before the views: its pending pieces hold board pieces.
    // The turn timer reads its speed and lives on until the turn room goes, so it lets go first.
    if (_turnTimer) _turnTimer->attachAutoBattleController(nullptr);
    delete _autoBattleController;
    _autoBattleController = nullptr;
    for (engine::Texture2D* texture : _royalAttackTextureList)
        engine::TextureCache::getInstance()->removeTexture(texture);
    _royalAttackTextureList.clear();
    // The views the battle holds besides its children go before the purge, else their
    // textures are still in use when the unused ones are removed.
    for (PartsBase* part : _royalAttackLayoutList)
        if (part) part->release();
    _royalAttackLayoutList.clear();
    destroyParticleBuffer();
    destroyPlayerView();
    if (_feverTextParts) {
        _feverTextParts->removeFromParent();
        _feverTextParts = nullptr;
    }
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Another object may have become the delegate by now, and clearing without this test would cut
    // it off. The same holds for the continue config below.
    if (quest->getDelegate() == this) quest->setDelegate(nullptr);
    ConfigQuestContinue* next = ConfigQuestContinue::getInstance();
    if (next->getDelegate() == this) next->setDelegate(nullptr);
    ConfigSectionTutorial::clearDelegate(this);
    // A special battle's after-story chain took the battle as its listener; it must not
    // forward its request's events to the battle once the battle has gone.
    if (auto* chain = QuestResultSequenceManager::peekInstance()) chain->forgetListener(this);
    engine::HttpClient::getInstance()->setTimeoutForRead(_defaultReadTimeout);
    // The battle's pictures and effects leave the caches with it: its views go first, else
    // their textures are still in use when the unused ones are removed.
    removeAllChildrenWithCleanup(true);
    if (engine::Director::hasInstance()) PurgeUtil::purgeCachedDataWithoutFont();
    // The scheduler is shared and outlives the battle, so a time scale left on it would carry over
    // into the next scene.
    if (engine::Director::hasInstance()) engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    _skillEffectList.clear();
}

// Maps positions 0 to 5 to the members numbered 1 to 6, so index 2 gives _skillPeace3; anything
// else, such as -1 or 6, gives null. The slot is returned, not its node, so a caller can also
// replace what it holds, and a valid slot may still be empty.
engine::RefPtr<engine::Node>* QuestBattle::skillPeaceSlot(int index) {
    engine::RefPtr<engine::Node>* slots[] = {&_skillPeace1, &_skillPeace2, &_skillPeace3,
                                             &_skillPeace4, &_skillPeace5, &_skillPeace6};
    return index >= 0 && index < 6 ? slots[index] : nullptr;
}

// The cast is needed because skillPeaceSlot is not const; nothing is changed here. Null means
// either an index out of range or an empty slot.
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

// A maximum of zero gives 0 instead of a division by zero. The result is not clamped to 1.
float QuestBattle::getPlayerHpRate() const {
    return _playerHPMax == 0 ? 0.0f : _playerHP / _playerHPMax;
}

// Sets the scale back to 1 and holds it there: with the flag set, updateAnimationSpeed no longer
// reads the option.
void QuestBattle::prohibitChangingTimeScale() {
    _timeScaleFixed = true;
    _timeScale = 1.0f;
}

// --- layout wiring ---

engine::NodeLoader* QuestBattle::getLoader() {
    return QuestBattleLoader::loader();
}

namespace {
// Unwraps RefPtr<T> to T, so that the table can test for and cast to the type a member points at.
// The general template has no definition, so a row for a member that is not a RefPtr fails to
// compile.
template <class> struct RefElement;
template <class T> struct RefElement<engine::RefPtr<T>> { using type = T; };
} // namespace

// One row per bound member: its name and kind (the type the member holds) for the shared
// member table, and how the node is stored.
struct QuestBattle::MemberRow {
    layoutmembers::Member member;
    // Stores without a check: the node must be null or already accepted as the member's kind,
    // since the static_cast behind it would take any node.
    void (*assign)(QuestBattle&, engine::Node*);
};

// Expands one member name into its whole row. The name as text, the kind test and the cast all
// come from the same token, so they cannot drift apart. The lambda captures nothing, which is what
// lets it convert to the plain function pointer in assign.
#define QUEST_BATTLE_ROW(slot, optional)                                                                     \
    MemberRow {                                                                                              \
        layoutmembers::Member{#slot, &layoutmembers::isKind<RefElement<decltype(QuestBattle::slot)>::type>,  \
                              __LINE__, optional},                                                           \
            [](QuestBattle& battle, engine::Node* node) {                                                    \
                battle.slot = static_cast<RefElement<decltype(QuestBattle::slot)>::type*>(node);             \
            }                                                                                                \
    }
#define QUEST_BATTLE_MEMBER(slot) QUEST_BATTLE_ROW(slot, false)
// A part the battle's layouts may lack: nothing reads it, or only where it is there.
#define QUEST_BATTLE_OPTIONAL_MEMBER(slot) QUEST_BATTLE_ROW(slot, true)

// Row order carries meaning: a row's position is also its index in memberContract's list and its
// bit in _offeredMembers. A RefPtr member added here is bound, checked for absence and released
// with no further code.
const QuestBattle::MemberRow* QuestBattle::memberRows(std::size_t* count) {
    static const MemberRow kRows[] = {
        QUEST_BATTLE_MEMBER(_questBackLayer),
        QUEST_BATTLE_MEMBER(_feverBackLayer),
        QUEST_BATTLE_MEMBER(_monsterLayer),
        QUEST_BATTLE_MEMBER(_playerLayer),
        QUEST_BATTLE_MEMBER(_puzzleLayer),
        QUEST_BATTLE_MEMBER(_puzzleBack),
        QUEST_BATTLE_MEMBER(_peaceBoard),
        QUEST_BATTLE_MEMBER(_feverFrame02),
        QUEST_BATTLE_MEMBER(_puzzleHeader),
        QUEST_BATTLE_MEMBER(_peaceLayer),
        QUEST_BATTLE_MEMBER(_puzzleEffect),
        QUEST_BATTLE_MEMBER(_playerHPBarBody),
        QUEST_BATTLE_MEMBER(_crownContainer),
        QUEST_BATTLE_MEMBER(_effectLayer),
        QUEST_BATTLE_MEMBER(_cutInLayer),
        QUEST_BATTLE_MEMBER(_auto_play),
        QUEST_BATTLE_MEMBER(_auto_play_tips),
        QUEST_BATTLE_MEMBER(_headerBar),
        QUEST_BATTLE_MEMBER(_countDownBackLayer),
        QUEST_BATTLE_MEMBER(_missionPlateBase),
        QUEST_BATTLE_MEMBER(_noMissionPlateBase),
        QUEST_BATTLE_MEMBER(_princeTouchLayer),
        QUEST_BATTLE_MEMBER(_guardSkillFrameLeft),
        QUEST_BATTLE_MEMBER(_guardSkillFrameRight),
        QUEST_BATTLE_MEMBER(_frameSideTop),
        QUEST_BATTLE_MEMBER(_frameSideLeft),
        QUEST_BATTLE_MEMBER(_frameSideRight),
        QUEST_BATTLE_MEMBER(_frameEdgeLeft),
        QUEST_BATTLE_MEMBER(_frameEdgeRight),
        QUEST_BATTLE_MEMBER(_hideoutPieceCountNode),
        QUEST_BATTLE_MEMBER(_playerHPBarMeter),
        QUEST_BATTLE_MEMBER(_playerHPBarMeterRecovery),
        QUEST_BATTLE_MEMBER(_playerHPBarMeterRecoveryPred),
        QUEST_BATTLE_MEMBER(_playerHPBarMeterDamage),
        QUEST_BATTLE_MEMBER(_feverMeter),
        QUEST_BATTLE_MEMBER(_puzzleBoardDim),
        QUEST_BATTLE_MEMBER(iconAutoFast),
        QUEST_BATTLE_MEMBER(iconAutoLock),
        QUEST_BATTLE_MEMBER(_itemBoxIcon),
        QUEST_BATTLE_MEMBER(_feverTextSprite),
        QUEST_BATTLE_MEMBER(_hideoutPieceCountMax),
        QUEST_BATTLE_MEMBER(_hideoutPieceIcon),
        QUEST_BATTLE_MEMBER(_playerHPText),
        QUEST_BATTLE_MEMBER(_numItemBox),
        QUEST_BATTLE_MEMBER(_stageStatus),
        QUEST_BATTLE_MEMBER(_numScore),
        QUEST_BATTLE_MEMBER(_hideoutPieceCountLabel),
        QUEST_BATTLE_MEMBER(_menuButton),
        QUEST_BATTLE_MEMBER(buttonAuto),
        QUEST_BATTLE_MEMBER(buttonAutoSkill),
        QUEST_BATTLE_OPTIONAL_MEMBER(_speedButton),
        QUEST_BATTLE_MEMBER(_autoplayButton),
        QUEST_BATTLE_MEMBER(_partsFeverFrame),
        QUEST_BATTLE_OPTIONAL_MEMBER(_startRing),
        QUEST_BATTLE_MEMBER(_playerHPMeterBase),
        QUEST_BATTLE_MEMBER(_alertBackLayer),
        QUEST_BATTLE_MEMBER(_skillPeace1),
        QUEST_BATTLE_MEMBER(_skillPeace2),
        QUEST_BATTLE_MEMBER(_skillPeace3),
        QUEST_BATTLE_MEMBER(_skillPeace4),
        QUEST_BATTLE_MEMBER(_skillPeace5),
        QUEST_BATTLE_MEMBER(_skillPeace6),
        QUEST_BATTLE_MEMBER(_partsTapWait1),
        QUEST_BATTLE_MEMBER(_partsTapWait2),
        QUEST_BATTLE_MEMBER(_partsTapWait3),
        QUEST_BATTLE_MEMBER(_partsTapWait4),
        QUEST_BATTLE_MEMBER(_partsTapWait5),
        QUEST_BATTLE_MEMBER(_partsTapWait6),
        QUEST_BATTLE_MEMBER(_missionPlate),
    };
    // The row index serves as a bit number, so a table that outgrows the limit must stop the
    // build.
    static_assert(std::size(kRows) <= kMemberRowsMax);
    *count = std::size(kRows);
    return kRows;
}

void QuestBattle::releaseLayoutMembers() {
    std::size_t count = 0;
    const MemberRow* rows = memberRows(&count);
    for (std::size_t i = 0; i < count; ++i)
        rows[i].assign(*this, nullptr);
}
#undef QUEST_BATTLE_OPTIONAL_MEMBER
#undef QUEST_BATTLE_MEMBER
#undef QUEST_BATTLE_ROW

const layoutmembers::Contract* QuestBattle::memberContract() {
    // The contract is given a pointer into this vector, so the vector must be filled first and
    // stay alive as a static. It copies the member half of each row in row order, which keeps its
    // indices equal to those of memberRows.
    static const auto kMembers = [] {
        std::size_t count = 0;
        const MemberRow* rows = memberRows(&count);
        std::vector<layoutmembers::Member> members;
        for (std::size_t i = 0; i < count; ++i)
            members.push_back(rows[i].member);
        return members;
    }();
    static const layoutmembers::Contract kContract("Classes/pelmora/Scene/quest/QuestBattle", kMembers.data(),
                                                   kMembers.size(), true);
    return &kContract;
}

// A member given as none or as a node of another kind writes the engine's assertion line
// and stays empty; the battle goes on without it.
bool QuestBattle::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // False means the name was not handled here: another object's layout, or a name absent from
    // the table. A known name answers true even when its node is refused.
    if (target != this || !name) return false;
    const layoutmembers::Contract* contract = memberContract();
    const layoutmembers::Member* member = contract->find(name);
    if (!member) return false;
    const bool taken = contract->accepts(*member, node);
    if (!taken) contract->report(*member);
    // find answers with an entry of the contract's own array, so the pointer difference is the row
    // number: _monsterLayer, third in the table, gives 2. The bit is set for a refused node too,
    // so that reportMissingMembers does not report it a second time.
    const std::size_t index = static_cast<std::size_t>(member - contract->members);
    _offeredMembers.set(index);
    std::size_t count = 0;
    const MemberRow& row = memberRows(&count)[index];
    row.assign(*this, taken ? node : nullptr);
    // This button gets its handler here, once assign has filled _autoplayButton; the menu and auto
    // buttons get theirs by name in onResolveCCBCCControlSelector.
    if (taken && member->name == std::string_view("_autoplayButton"))
        _autoplayButton->addTargetWithActionForControlEvents(
            this, cccontrol_selector(QuestBattle::pressedAutoplay), kTouchUpInside);
    return true;
}

// A member offered as none or of another kind was reported when it was bound.
void QuestBattle::reportMissingMembers() const {
    const layoutmembers::Contract* contract = memberContract();
    contract->reportMissing([this, contract](const char* name) {
        const layoutmembers::Member* member = contract->find(name);
        return member && _offeredMembers.test(static_cast<std::size_t>(member - contract->members));
    });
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
    // The menu may open only while the battle is ready or in the player's turn, with no pause
    // outstanding. The clear and lose phases bar it whatever the mode says.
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
    // When aiOnOff answers false, the button's picture and the tips stay as they are.
    if (!aiOnOff()) return;
    setAIBtnSprite();
    setAITips(aiOn);
}

void QuestBattle::keyBackClicked(engine::Event* event) {
    keyBackClickedPopup(event);
}

// --- pause nesting and settings ---

void QuestBattle::scheduleRender() {
    // Repeated calls leave a single render callback under the key.
    if (isScheduled(kRenderKey)) return;
    schedule([this](float dt) { render(dt); }, kRenderInterval, kRenderKey);
}

void QuestBattle::unscheduleRender() {
    unschedule(kRenderKey);
}

// Pauses nest. Two pauses take the count from 0 to 2, and only the first stops render; one resume
// brings it to 1 and render stays off, the second brings it to 0 and render starts. Each call
// therefore needs its own resumeInternal.
void QuestBattle::pauseInternal() {
    if (_pauseCount == 0) unscheduleRender();
    ++_pauseCount;
}

void QuestBattle::resumeInternal(float) {
    // Without this test a stray resume would leave the count at -1; the next pause would then skip
    // unscheduleRender and merely bring it back to 0.
    if (_pauseCount <= 0) return;
    --_pauseCount;
    if (_pauseCount != 0) return;
    scheduleRender();
    if (_turnTimer) _turnTimer->resetPrevFrameRealTime();
    // A popup of the pause (the menu) turned the screen's keep-on off.
    if (_autoBattleController)
        _autoBattleController->updateKeepScreenMode(_autoBattleController->getAutoMode());
}

// The next delta is zeroed so that the change of interval does not reach the running actions as an
// odd time step.
void QuestBattle::changeAnimationInterval(double seconds) {
    engine::Director::getInstance()->setAnimationInterval(seconds);
    engine::Director::getInstance()->setNextDeltaTimeZero(true);
}

// Undoes the constructor's texture format and frame interval. The format returns to its saved
// value, the interval to the fixed kNormalInterval.
void QuestBattle::restoreSetting() {
    engine::Texture2D::setDefaultAlphaPixelFormat(
        static_cast<engine::Texture2D::PixelFormat>(_savedPixelFormat));
    engine::Director::getInstance()->setAnimationInterval(kNormalInterval);
}

void QuestBattle::changeScene(int sceneType) {
    // Settings go back before the scene change is requested, so that the next scene does not load
    // its pictures in the battle's 16-bit format.
    restoreSetting();
    ApplicationManager* app = ApplicationManager::getInstance();
    app->setWaitManager(this);
    if (sceneType == SCENE_PUZZLE_MISSION_RANKING || sceneType == SCENE_KEYQUEST_QUEST_LIST)
        app->backToParentSceneExec(SceneBuildInfo(sceneType, nullptr));
    else
        app->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
}

bool QuestBattle::isExistNavigationBar() const {
    // The sign does not matter, only that some height is hidden; the epsilon keeps a tiny float
    // remainder from counting as a bar.
    return std::fabs(PlatformUtils::getViewHiddenHeight()) > FLT_EPSILON;
}

void QuestBattle::removeEffectAction(engine::Node* node) {
    if (!node) return;
    // Actions stop before the node is taken out. The removal may destroy the node if its parent
    // held the last reference, so callers must not use it afterwards without a reference of their
    // own.
    node->stopAllActions();
    node->setVisible(false);
    node->removeFromParentAndCleanup(true);
}

void QuestBattle::setQuestMode(int mode) {
    // Setting the current mode again does nothing, so the dim is not started anew.
    if (mode == _questMode) return;
    _questMode = mode;
    // The board is dimmed while nothing on it may be touched.
    if (mode >= QUEST_MODE_TURN_RESULT && mode <= QUEST_MODE_DREAM) {
        // The test relies on the enum's order: a mode inserted between QUEST_MODE_TURN_RESULT and
        // QUEST_MODE_DREAM is dimmed too. Entering the range also hides the countdown clock and
        // closes the target mark popup; any mode outside it only lifts the dim.
        showPuzzleBoardDim(true, 0.15f);
        hideCountdownClock();
        closePopupTargetMarkDisable(false);
    } else {
        showPuzzleBoardDim(false, 0.15f);
    }
}

// Pauses through the base layer alone and leaves the nested count of pauseInternal as it is.
void QuestBattle::pause() {
    CoreLayer::pause();
}

float QuestBattle::boardHeightOnScreen() const {
    // The board geometry of this battle (its puzzle setting), in view units.
    const ConfigPuzzle* puzzle = _config ? _config->puzzleLib.get() : nullptr;
    const ConfigPeaceBoard* geometry = puzzle ? puzzle->getBoard() : nullptr;
    // Takes the height from the first source there is: the live board, else the config's geometry,
    // else the defaults of a fresh ConfigPeaceBoard. A height of 500 with a _boardScale of 0.8
    // gives 400.
    const float height = _pieceBoard ? _pieceBoard->boardHeight
                         : geometry  ? geometry->boardHeight
                                     : ConfigPeaceBoard().boardHeight;
    return height * _boardScale;
}

int QuestBattle::currentStageIndex() const {
    // The fallback counts from 1 and stops at the number of stages: with three stages, a
    // _stageCounter of 0 gives 1, while 2 and 3 both give 3.
    return _config ? _config->getCurrentStageIndex() : std::min(_stageCounter + 1, getStageNum());
}

void QuestBattle::preloadItems() {
    preloadBattleItems();
}

void QuestBattle::unloadItems() {
    unloadBattleItems();
}

// The list order is the stacking order: all nine end at local order 0, where siblings are drawn by
// arrival, _puzzleLayer lowest and _feverFrame02 on top.
void QuestBattle::resetPartsZOrder() {
    engine::Node* const parts[] = {_puzzleLayer.get(),      _puzzleHeader.get(),    _puzzleBoardDim.get(),
                                   _princeTouchLayer.get(), _crownContainer.get(),  _effectLayer.get(),
                                   _cutInLayer.get(),       _feverTextSprite.get(), _feverFrame02.get()};
    // Setting the order again moves a node behind its equals, so the second pass leaves
    // them last and in this order.
    for (int z : {1, 0})
        for (engine::Node* node : parts)
            if (node) node->setLocalZOrder(z);
}

// ---- the one table from effect type to the member that runs it (the skill, the skill
// board and the enemy skills all read it) ----

namespace {
// A handler and the effect types it takes.
template <typename Handler> struct Column {
    Handler handler;
    // Unused places are zero and fill passes over them, so 0 cannot serve as an effect type. A
    // nineteenth type in one row would not compile.
    std::array<int, 18> types;
};
} // namespace

// Gives the handlers of an effect type, one slot per step, with a slot left empty where its list
// does not name the type. Type 13 has skillEffectStrike as prince and enemySkillStrike as enemy;
// type 22 has boardSkillEraseLines, enemySkillHitLines and enemySkillEndOnHit as board, enemyHit
// and enemyEnd. A caller must therefore test a slot before calling through it.
const QuestBattle::SkillEffectRow& QuestBattle::skillEffectRow(int type) {
    // One list per step, each handler with the types it takes (a list ends at its first 0).
    static const std::array<SkillEffectRow, kSkillEffectTypes> table = [] {
        const Column<SkillEffectHandler> prince[] = {
            {&QuestBattle::skillEffectCorrectEnemies, {1, 4}},
            {&QuestBattle::skillEffectCorrectMembers, {2, 3, 7, 52, 59, 60, 64}},
            {&QuestBattle::skillEffectClearMemberStatus, {40, 44}},
            {&QuestBattle::skillEffectGaugeByTurn, {42}},
            {&QuestBattle::skillEffectGaugeMax, {51, 86}},
            {&QuestBattle::skillEffectCorrectByAttributes, {56, 57, 58}},
            {&QuestBattle::skillEffectDispel, {61}},
            {&QuestBattle::skillEffectCorrectParty, {77, 80}},
            {&QuestBattle::skillEffectNothing, {5}},
            {&QuestBattle::skillEffectHoldHp, {6}},
            {&QuestBattle::skillEffectStrike, {13, 63}},
            {&QuestBattle::skillEffectRecover, {15, 16, 17}},
            {&QuestBattle::skillEffectRecoveryBoost, {18, 55}},
            {&QuestBattle::skillEffectTurnTime, {27}},
            {&QuestBattle::skillEffectGiveGauge, {31}},
            {&QuestBattle::skillEffectActivate, {32}},
            {&QuestBattle::skillEffectSelfDamage, {74}},
            {&QuestBattle::skillEffectAdditionalDamage, {85}},
            {&QuestBattle::skillEffectFever, {95}},
            {&QuestBattle::skillEffectDamageCut, {8, 9, 10, 11, 12, 62, 101}},
            {&QuestBattle::skillEffectAddTurn, {14}},
            {&QuestBattle::skillEffectChangePanel, {19, 20, 21, 50, 53, 92, 93, 96}},
            {&QuestBattle::skillEffectSkillGuard, {41, 45}},
            {&QuestBattle::skillEffectPeaceStatus, {65, 68}},
            {&QuestBattle::skillEffectGuardReduce, {99, 100}},
        };
        // No type stands in both this list and the prince list.
        const Column<BoardSkillHandler> board[] = {
            {&QuestBattle::boardSkillEraseLines, {22, 23, 24}},
            {&QuestBattle::boardSkillEraseCentre, {25}},
            {&QuestBattle::boardSkillEraseColour, {26}},
            {&QuestBattle::boardSkillEraseFast, {81}},
            {&QuestBattle::boardSkillEraseBombs, {89}},
            {&QuestBattle::boardSkillEraseArea, {91}},
            {&QuestBattle::boardSkillRecolourLine, {84, 87}},
            {&QuestBattle::boardSkillRecolourArea, {90}},
            {&QuestBattle::boardSkillPanelRate, {28}},
            {&QuestBattle::boardSkillSlotRule, {48, 49, 70, 71, 79}},
            {&QuestBattle::boardSkillFlickLine, {94}},
        };
        // Some types serve both sides: 13, 31, 51 and 63 are in the prince list too, but run a
        // different member for an enemy.
        const Column<EnemySkillHandler> enemy[] = {
            {&QuestBattle::enemySkillStrike, {13}},        {&QuestBattle::enemySkillDrain, {29}},
            {&QuestBattle::enemySkillTurnTime, {30}},      {&QuestBattle::enemySkillGauge, {31}},
            {&QuestBattle::enemySkillFeverDown, {46}},     {&QuestBattle::enemySkillFeverCorrect, {47}},
            {&QuestBattle::enemySkillGaugeMax, {51}},      {&QuestBattle::enemySkillStrikeByHp, {63}},
            {&QuestBattle::enemySkillDamageByTurn, {66}},  {&QuestBattle::enemySkillStrikes, {67}},
            {&QuestBattle::enemySkillEraseRecovery, {75}}, {&QuestBattle::enemySkillOnPlayerPieces, {39, 43}},
            {&QuestBattle::enemySkillNothing, {88}},
        };
        const Column<EnemySkillHitHandler> enemyHit[] = {
            {&QuestBattle::enemySkillHitLines, {22, 23, 24}},
            {&QuestBattle::enemySkillHitCentre, {25}},
            {&QuestBattle::enemySkillHitColour, {26}},
            {&QuestBattle::enemySkillHitEraseAll, {72}},
            {&QuestBattle::enemySkillHitAreaColours, {90}},
            {&QuestBattle::enemySkillHitAreaErase, {91}},
            {&QuestBattle::enemySkillHitPanelRate, {28}},
            {&QuestBattle::enemySkillHitChangePanel, {19, 20, 21, 50, 53}},
            {&QuestBattle::enemySkillHitPoison, {69}},
        };
        // The last row repeats the types of the hit list apart from 28, which has an end handler
        // of its own. A type added to the hit list needs an entry here as well if something is to
        // run at its end.
        const Column<EnemySkillEndHandler> enemyEnd[] = {
            {&QuestBattle::enemySkillEndCorrect, {1, 2}},
            {&QuestBattle::enemySkillEndDefense, {4}},
            {&QuestBattle::enemySkillEndRecovery, {18, 54}},
            {&QuestBattle::enemySkillEndPanelRate, {28}},
            {&QuestBattle::enemySkillEndDispel, {61}},
            {&QuestBattle::enemySkillEndChainCut, {97}},
            {&QuestBattle::enemySkillEndFrontMark, {98}},
            {&QuestBattle::enemySkillEndDamageCut, {8, 9, 10, 11, 12, 62, 101}},
            {&QuestBattle::enemySkillEndGuard, {82, 83}},
            {&QuestBattle::enemySkillEndOnHit, {19, 20, 21, 50, 53, 22, 23, 24, 25, 26, 69, 72, 90, 91}},
        };
        std::array<SkillEffectRow, kSkillEffectTypes> t{};
        // Taking the slot as a member pointer lets one lambda fill all five columns, whose handler
        // types differ. Rows are written in order, so a type named twice in a list would keep the
        // later handler. Ids from kSkillEffectTypes up are skipped, so the constant has to exceed
        // the highest id listed, 101.
        auto fill = [&t](const auto& column, auto slot) {
            for (const auto& row : column)
                for (int id : row.types)
                    if (id > 0 && id < kSkillEffectTypes) t[static_cast<std::size_t>(id)].*slot = row.handler;
        };
        fill(prince, &SkillEffectRow::prince);
        fill(board, &SkillEffectRow::board);
        fill(enemy, &SkillEffectRow::enemy);
        fill(enemyHit, &SkillEffectRow::enemyHit);
        fill(enemyEnd, &SkillEffectRow::enemyEnd);
        return t;
    }();
    // Zero, negative and too large types share this empty row; it is static because a reference to
    // it is returned.
    static const SkillEffectRow none{};
    return type > 0 && type < kSkillEffectTypes ? table[static_cast<std::size_t>(type)] : none;
}

// The battle's animation speed, from the options unless the time scale is held.
void QuestBattle::updateAnimationSpeed() {
    if (_timeScaleFixed) return;
    PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
    // Unlike the constructor, this also writes 1.0 when the option is off, so turning the option
    // off during a battle takes effect.
    _timeScale = options->getBattleSpeedFlag() ? options->getBattleSpeed() : 1.0f;
}
