/*
 * Shows one memory piece with its still, status pages and story button, and leads on to the story,
 * to training or back. Entering builds the whole screen in one pass from the scene parameter and
 * then sets _touchState to READY; update() turns that state into the two touch guards frame by
 * frame, so the state decides when input gets through. The menu, OK and back exits go through
 * leave(), which stores an action that runs once the caption has ended, while the popups set
 * LEAVING themselves and change the scene directly. The back key goes to an open popup first and
 * reaches the screen only when neither popup nor guard is up.
 */
#include "Classes/pelmora/Scene/memopi/MemopiDetailLayer.h"

#include <climits>
#include <string>

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemopiLoader.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiDetailStatus.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiStillFrame.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiStoryUnreleasedPopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioMemoryPlayConfirmPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"

namespace names::MemopiDetailLayer {
// Each popup is added under its name so that the keyBack helpers can find it again with
// getChildByName(); no pointer to an open popup is kept.
const std::string SKILL_POPUP = "pelmora-popup-MemopiSkillPopup";
const std::string SCENARIO_PLAY_CONFIRM_POPUP = "pelmora-popup-ScenarioMemoryPlayConfirmPopup";
// The ".h" is part of the node name; adding and finding use the same text.
const std::string STORY_UNRELEASED_POPUP = "pelmora-popup-MemopiStoryUnreleasedPopup.h";
} // namespace names::MemopiDetailLayer

namespace {
constexpr const char* kStoryReleasedImage = "images/ui/btn_pd_00002.png";
constexpr const char* kStoryLockedImage = "images/ui/btn_pd_00004.png";
// The guard and the still's node share one level seven below the popups', so a popup added to this
// layer at kPopupZOrder ranks above them and levels remain free in between.
constexpr int kGuardZOrder = INT_MAX - 8;
constexpr int kPopupZOrder = INT_MAX - 1;
namespace popupNames = names::MemopiDetailLayer;
} // namespace

MemopiDetailLayer* MemopiDetailLayer::create() {
    return engine::createAutoreleased<MemopiDetailLayer>();
}

MemopiDetailLayer::~MemopiDetailLayer() {
    delete _loader;
}

bool MemopiDetailLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler MemopiDetailLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<MemopiDetailLayer> kButtons[] = {
        {"btnEvent:", &MemopiDetailLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Creates the loader once and asks it for the piece's resources. The completion callback is empty
// because the end is polled through isFinishedPreloadResource().
void MemopiDetailLayer::startPreloadResource() {
    if (!_loader) _loader = new MemopiLoader();
    if (_parameter) _loader->load(_parameter->getMemoryPieceId(), [](std::int64_t) {});
}

// Also true while no loader exists, so polling does not hang when preloading was never started.
bool MemopiDetailLayer::isFinishedPreloadResource() {
    return !_loader || !_loader->isBusy();
}

// Hides node_base and raises both guards before anything is built, so a half-filled screen is
// neither seen nor touched. setupDisp() shows the base again when its parts are in place.
void MemopiDetailLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    PurgeUtil::purgeCachedDataWithoutFont();
    if (auto* background = dynamic_cast<PartsBase*>(getObject("memoryBG")))
        background->convertTileNode("tile_sprite", "tile_area_node");
    scheduleUpdate();
    setNodeVisible("node_base", false);
    setNodeVisible("touch_guard", true);
    setNodeVisible("touch_all_guard", true);
    if (auto* guard = dynamic_cast<engine::ControlButton*>(getObject("touch_all_guard")))
        guard->setLocalZOrder(kGuardZOrder);
    setupDisp();
}

void MemopiDetailLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void MemopiDetailLayer::onExit() {
    PelmoraCoreLayer::onExit();
    unscheduleUpdate();
}

// LOADING raises both guards, READY lowers both, and LEAVING raises touch_all_guard but leaves
// touch_guard as it was. To block input, change _touchState: while it is READY, a guard shown
// directly with setNodeVisible() is hidden again on the next frame.
void MemopiDetailLayer::update(float) {
    switch (_touchState) {
    case LOADING:
        setNodeVisible("touch_guard", true);
        setNodeVisible("touch_all_guard", true);
        break;
    case READY:
        setNodeVisible("touch_guard", false);
        setNodeVisible("touch_all_guard", false);
        break;
    case LEAVING:
        setNodeVisible("touch_all_guard", true);
        break;
    }
}

// OK mode drops the menu, the status bar and the caption's back button, leaving btn_ok as the
// visible way out; the back key still works there through keyBackClicked(). A missing parameter
// counts as the normal mode, and the setup methods below then hide or skip their parts.
void MemopiDetailLayer::setupDisp() {
    const bool okMode = _parameter && _parameter->okMode;
    if (okMode) {
        setNodeVisible("node_ok", true);
        setCaption(SCENE_MEMOPI_DETAIL, false, this);
        if (caption && caption->getBackButton()) caption->getBackButton()->setVisible(false);
    } else {
        setNodeVisible("node_ok", false);
        // A scene picked in the menu or status bar goes through leave(), so the change waits for
        // the caption's end as the way back does. The inner action holds its own copy of the type
        // because it can run after this lambda has returned.
        auto onMenu = [this](PelmoraSceneType type) {
            leave([type] {
                ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
            });
            return true;
        };
        showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
        showStatusBar(true, 0.5f, 0.2f, onMenu, true);
        setCaption(SCENE_MEMOPI_DETAIL, true, this);
    }
    hideCaptionTitle();
    setupImage();
    setupStatus();
    setupStory();
    setNodeVisible("node_base", true);
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
    // Set last, because btnEvent() and pressedBack() ignore input in any other state and must not
    // act on a screen that is still being filled.
    _touchState = READY;
}

// Hangs the still in one of two holders: a material goes into its own holder with the frame
// hidden, other pieces into the framed one, where a portrait still may take the place of the
// vertical area. Without a parameter or node_still nothing is built.
void MemopiDetailLayer::setupImage() {
    engine::Node* stillNode = getObject("node_still");
    if (!_parameter || !stillNode) return;
    stillNode->setLocalZOrder(kGuardZOrder);
    const std::int64_t id = _parameter->getMemoryPieceId();
    const bool owned = MemopiLogic::hasPiece(static_cast<long>(id));
    MemopiStillFrame* frame = MemopiStillFrame::create(static_cast<long>(id), stillNode, !owned);
    if (!frame) return;
    // The full-screen still is pinched: let the second finger through while it is up.
    frame->callbackOnFullScreenChanged = [this](bool fullScreen) { multiTouchAllowed = fullScreen; };
    // Minus half the height by which node_base exceeds node_fix. With heights of 1136 and 960 the
    // difference is 176 and the still is placed at y = -88; with equal heights it stays at 0.
    const float fixedDrop =
        -0.5f * (getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_fix"));
    // Materials return from here, so they get neither the portrait placement nor the tap that
    // opens the full screen, even when owned.
    if (MemopiLogic::isMaterial(MMemoryPieceDao::selectById(id))) {
        frame->setFrameVisible(false);
        if (engine::Node* holder = getObject("node_still_material")) holder->addChild(frame);
        setNodePositionY("node_still_material_position", fixedDrop);
        return;
    }
    engine::Sprite* image = frame->getImage();
    if (!image) return;
    if (engine::Node* holder = getObject("node_still_frame")) holder->addChild(frame);
    const engine::Size size = image->getContentSize();
    // True when the spare height is smaller than the difference between the vertical and the
    // horizon area. With areas of 900 and 640 the limit is 260: a spare height of 176 gives true,
    // one of 300 gives false.
    const bool tallScreen = getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_fix") <
                            getNodeContentSizeHeight("node_still_vertical_area") -
                                getNodeContentSizeHeight("node_still_horizon_area");
    engine::Node* vertical = getObject("node_still_vertical_area");
    if (size.height > size.width && tallScreen && vertical)
        setNodePositionY("node_still_position", vertical->getPositionY());
    else
        setNodePositionY("node_still_position", fixedDrop);
    // The still of a piece that is not owned gets no tap callback and so stays in its frame.
    if (owned) frame->setCallbackOnImageTouched([this] { touchedExpandButton(); });
}

// Looks the frame up as the first child of node_still_frame, where setupImage() put it. The test
// for an empty holder has to come before front(), which needs at least one child.
void MemopiDetailLayer::touchedExpandButton() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    engine::Node* holder = getObject("node_still_frame");
    if (!holder || holder->getChildren().empty()) return;
    if (auto* frame = dynamic_cast<MemopiStillFrame*>(holder->getChildren().front()))
        frame->transitionToFullScreen([] {});
}

// Chooses between the player's own copy and the plain piece by whether that very user record
// exists, not by the hasPiece() test that setupImage() uses. Without a record the skill callback
// is cleared, so the skill popup opens only for an existing copy.
void MemopiDetailLayer::setupStatus() {
    auto* status = dynamic_cast<MemopiDetailStatus*>(getObject("ccb_status"));
    if (!status) return;
    if (!_parameter) {
        status->setVisible(false);
        return;
    }
    const std::int64_t userId = _parameter->userMemoryPieceId;
    if (TUserMemoryPieceDao::isById(userId)) {
        status->setDispDataByUserMemoryPiece(static_cast<long>(userId));
        status->callbackOnSkillDetail = [this, userId](MemopiDetailStatus*) {
            PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
            showMemopiSkillPopup(userId);
        };
    } else {
        status->setDispDataByMemoryPiece(static_cast<long>(_parameter->getMemoryPieceId()));
        status->callbackOnSkillDetail = nullptr;
    }
}

// storyHidden removes the button even when the piece has a story. A locked story keeps its button
// with the other image, because tapping it opens the popup that leads to training.
void MemopiDetailLayer::setupStory() {
    if (!_parameter || !_parameter->hasStory() || _parameter->storyHidden) {
        setNodeVisible("node_story", false);
        _storyButtonImage = "";
        return;
    }
    _storyButtonImage = _parameter->isStoryReleased() ? kStoryReleasedImage : kStoryLockedImage;
    PrinceWarehouseItem::setButtonImage(dynamic_cast<engine::ControlButton*>(getObject("btn_story")),
                                        _storyButtonImage);
}

// A release outside the button counts as well as one inside, so sliding the finger off before
// letting go still presses it.
void MemopiDetailLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return;
    btnEvent(sender);
}

// Buttons are told apart by node name, and an unknown name does nothing. The READY test drops
// presses that arrive during setup or after an exit has begun.
void MemopiDetailLayer::btnEvent(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || _touchState != READY) return;
    const std::string& name = button->getName();
    if (name == "btn_ok")
        touchedOkButton();
    else if (name == "btn_story")
        touchedStoryButton();
}

// Asks for the release state at the moment of the tap instead of relying on the image chosen in
// setupStory().
void MemopiDetailLayer::touchedStoryButton() {
    if (!_parameter || !_parameter->hasStory()) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    const MMemoryPiece& piece = MMemoryPieceDao::selectById(_parameter->getMemoryPieceId());
    if (_parameter->isStoryReleased())
        showScenarioMemoryPlayConfirmPopup(piece.memoryPieceId, piece.storyId);
    else
        showMemopiStoryUnreleasedPopup(piece.memoryPieceId);
}

// The ids are captured by value because the callback runs long after this call has returned. This
// exit uses changeSceneWithRotation() rather than leave(), so it does not wait for the caption.
void MemopiDetailLayer::showScenarioMemoryPlayConfirmPopup(std::int64_t memoryPieceId, std::int64_t storyId) {
    ScenarioMemoryPlayConfirmPopup::openOn(
        this, popupNames::SCENARIO_PLAY_CONFIRM_POPUP, memoryPieceId, storyId,
        [this, memoryPieceId, storyId] {
            // The scene change has begun: a back key now would start a second one over it.
            _touchState = LEAVING;
            changeSceneWithRotation([memoryPieceId, storyId] {
                ApplicationManager::getInstance()->changeScene(
                    SCENE_MEMOPI_SCENARIO_TOP,
                    MemopiScenarioTopLayerParameter(storyId, memoryPieceId, SCENE_MEMOPI_DETAIL));
            });
        });
}

// Must be opened only with a parameter set, since the OK callback reads _parameter without testing
// it; touchedStoryButton() makes that test before it calls this.
void MemopiDetailLayer::showMemopiStoryUnreleasedPopup(std::int64_t memoryPieceId) {
    MemopiStoryUnreleasedPopup* popup =
        MemopiStoryUnreleasedPopup::createPopup(static_cast<long>(memoryPieceId));
    if (!popup) return;
    popup->setName(popupNames::STORY_UNRELEASED_POPUP);
    // Removing the popup also makes getChildByName() miss it, which gives the back key back to the
    // screen.
    popup->callbackOnClosed = [](MemopiStoryUnreleasedPopup* p) { p->removeFromParent(); };
    popup->callbackOnOk = [this](MemopiStoryUnreleasedPopup*) {
        // The scene change has begun: a back key now would start a second one over it.
        _touchState = LEAVING;
        // Takes along this scene's type and both ids of the piece, so the training screen holds
        // what it needs to return to the same piece.
        auto* training = new PrinceTrainingTopLayerParameter();
        training->previousSceneType = SCENE_MEMOPI_DETAIL;
        training->isModeRequested = true;
        training->requestedPrinceMode = false;
        training->returnUserMemoryPieceId = _parameter->userMemoryPieceId;
        training->returnMemoryPieceId = _parameter->memoryPieceId;
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_PRINCE_TRAINING_TOP, training));
    };
    addChild(popup, kPopupZOrder);
}

void MemopiDetailLayer::showMemopiSkillPopup(std::int64_t userMemoryPieceId) {
    if (MemopiSkillPopup* popup =
            MemopiSkillPopup::openOn(this, static_cast<long>(userMemoryPieceId), kPopupZOrder))
        popup->setName(popupNames::SKILL_POPUP);
}

// Like the two helpers below, tells whether the popup is present, not whether it closed: true
// means the key has been used up.
bool MemopiDetailLayer::keyBackMemopiSkillPopup() {
    auto* popup = dynamic_cast<MemopiSkillPopup*>(getChildByName(popupNames::SKILL_POPUP));
    if (!popup) return false;
    popup->keyBackClicked();
    return true;
}

bool MemopiDetailLayer::keyBackScenarioMemoryPlayConfirmPopup() {
    auto* popup = dynamic_cast<ScenarioMemoryPlayConfirmPopup*>(
        getChildByName(popupNames::SCENARIO_PLAY_CONFIRM_POPUP));
    if (!popup) return false;
    // A popup that is already closing still swallows the key, but without a second sound or a
    // second close().
    if (popup->isOpen()) {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        popup->close();
    }
    return true;
}

bool MemopiDetailLayer::keyBackMemopiStoryUnreleasedPopup() {
    auto* popup =
        dynamic_cast<MemopiStoryUnreleasedPopup*>(getChildByName(popupNames::STORY_UNRELEASED_POPUP));
    if (!popup) return false;
    popup->keyBackClicked();
    return true;
}

// The || chain stops at the first popup found, so one key press reaches one popup at most. The
// guards are tested only afterwards, which lets a popup take the key even while a guard is up.
void MemopiDetailLayer::keyBackClicked(engine::Event*) {
    if (keyBackMemopiSkillPopup() || keyBackScenarioMemoryPlayConfirmPopup() ||
        keyBackMemopiStoryUnreleasedPopup())
        return;
    if (getNodeVisible("touch_guard") || getNodeVisible("touch_all_guard")) return;
    pressedBack(nullptr);
}

void MemopiDetailLayer::touchedOkButton() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    changeToPreviousScene();
}

// Serves both the caption's back button and the back key, which passes null. A second press does
// nothing, because changeToPreviousScene() has already left READY.
void MemopiDetailLayer::pressedBack(Caption*) {
    if (_touchState != READY) return;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    changeToPreviousScene();
}

// LEAVING is set before leave(), since without a caption leave() runs the scene change within the
// same call.
void MemopiDetailLayer::changeToPreviousScene() {
    _touchState = LEAVING;
    leave([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

// The action is stored before the caption is hidden, because notifyCaptionEndComplete() runs
// whatever is stored at that moment.
void MemopiDetailLayer::leave(std::function<void()> action) {
    _leaveAction = std::move(action);
    // Without a caption (its layout unreadable) no end would come: the screen, guarded and
    // deaf to the back key, could never be left.
    if (caption)
        hideCaption();
    else
        notifyCaptionEndComplete(nullptr);
}

void MemopiDetailLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// Calling an empty std::function would throw, so a caption end without a stored action is passed
// over.
void MemopiDetailLayer::notifyCaptionEndComplete(Caption*) {
    if (_leaveAction) _leaveAction();
}
