/*
 * Builds the hideout room once its data and animations are ready, then handles taps, popups,
 * tutorials and leaving. Loading the layout sends the top request and registers the event
 * listeners; four flags record what has arrived, and setupScene goes on only when all are set.
 * From then on the prince and the furniture report through custom events, which lock or unlock
 * control or open popups, and replies and errors are dispatched by request path. Leaving normally
 * waits for the caption's hide animation, whose end runs the stored scene change.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutLayer.h"

#include <cstring>
#include <set>

#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutContent.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateAskLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/logic/DateBoundaryLogic.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/ColorFader.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/hideout/HideoutBadgeWork.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterController.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterView.h"
#include "Classes/pelmora/parts/hideout/HideoutImageFurnitureViewController.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureController.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureModel.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureView.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/pelmora/resource/HideoutPrinceCpkManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Director.h"

namespace {

// Two below the largest 32-bit int, so that the black fade covers the room and its interface.
constexpr int kFaderZOrder = 2147483645;
constexpr float kUIInvisibleDelay = 3.0f;
// The scheduler finds a callback by its key, so isScheduled, scheduleOnce and unschedule must all
// use this same string.
constexpr const char* kUIInvisibleKey = "UI-INVISIBLE";
constexpr const char* kCharacterFocusKey = "CHARACTER_FOCUS";

} // namespace

namespace {

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

void changeScene(int type, SceneParameter* parameter = nullptr) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, parameter));
}

} // namespace

HideoutLayer* HideoutLayer::create() {
    return engine::createAutoreleased<HideoutLayer>();
}

// The listener exists from construction, so lockControl and unlockControl can change its
// swallowing whenever they are called.
HideoutLayer::HideoutLayer() : _coverListener(engine::EventListenerTouchOneByOne::create()) {}

// The listeners go first: their handlers capture this layer, and the dispatcher would otherwise go
// on calling them after it is gone.
HideoutLayer::~HideoutLayer() {
    unregisterEventListeners();
    // The delegate is cleared only while it is still this layer, so one that has since taken over
    // keeps its place.
    if (_caption && _caption->getDelegate() == this) _caption->setDelegate(nullptr);
    // A section request may still be in flight: its reply must not reach a room that is gone.
    if (ConfigSectionTutorial* tutorial = ConfigSectionTutorial::getInstance();
        tutorial && tutorial->getDelegate() == this)
        tutorial->setDelegate(nullptr);
    _caption = nullptr;
    _uiFadeAction = nullptr;
    _captionFadeAction = nullptr;
    _eventListeners.clear();
    _levelUpRewardQueue.clear();
    _releasedStoryQueue.clear();
    _releasedFurnitureQueue.clear();
    _afterCaptionHidden = nullptr;
    _characterController.reset();
}

// A caption of the wrong class is reported and still counts as handled; _caption then stays null,
// which is why its uses are guarded. Other names go to the base's own lookup, and a null name is
// refused.
bool HideoutLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name && std::strcmp(name, "_captionView") == 0) {
        auto* caption = dynamic_cast<HideoutCaption*>(node);
        if (!caption) {
            layoutmembers::reportAssertion("Classes/pelmora/Scene/hideout/scene/HideoutLayer", 214);
            return true;
        }
        _caption = caption;
        return true;
    }
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler HideoutLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* name) {
    static constexpr handlertable::Button<HideoutLayer> kButtons[] = {
        {"pressedGiveDream:", &HideoutLayer::pressedGiveDream},
        {"pressedTakeWalk:", &HideoutLayer::pressedTakeWalk},
        {"pressedGift:", &HideoutLayer::pressedGift},
        {"pressedDate:", &HideoutLayer::pressedDate},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HideoutLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    // The layout must carry the caption bar; without it the room goes on without one.
    if (!_caption) layoutmembers::reportAssertion("Classes/pelmora/Scene/hideout/scene/HideoutLayer", 214);
    if (!_isChibiLoadingShown)
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    sendTop();
    registerEventListeners();
    // The interface fades as one, particles included.
    auto cascade = [](engine::Node* n) {
        // setUIVisible fades only the root nodes. Opacity has to cascade through each descendant
        // for the children to follow, and particles need their own switch to scale with it.
        n->setCascadeOpacityEnabled(true);
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(n))
            particles->setAlphaScaledByDisplayedOpacity(true);
    };
    if (_caption) NodeUtility::recursiveFunction(_caption.get(), cascade);
    if (engine::Node* ui = getObject("_uiNode")) NodeUtility::recursiveFunction(ui, cascade);
    setupTouchCover();
    _fader = ColorFader::create(engine::Color3B(0, 0, 0));
    if (_fader) addChild(_fader, kFaderZOrder);
}

// Success leads to onTopReceived, which sets the first of the flags setupScene waits for.
void HideoutLayer::sendTop() {
    HideoutApiRequest* request =
        HideoutApiRequest::create(HideoutApiRequest::ApiType::Top, HideoutApiRequest::LoadingType::None, {});
    if (!request) return;
    request->addTargetScene(this);
    request->successCallback = [this] { onTopReceived(); };
    request->sendRequest();
}

void HideoutLayer::sendPointsAgain() {
    // Only the reply store takes it: the room stays as it is.
    HideoutApiRequest* request =
        HideoutApiRequest::create(HideoutApiRequest::ApiType::Top, HideoutApiRequest::LoadingType::None, {});
    if (!request) return;
    request->addTargetScene(this);
    request->sendRequest();
}

void HideoutLayer::onTopReceived() {
    _isTopReceived = true;
    // An unfinished date must be settled first: _isDateResolved is not set on this path, so
    // setupScene keeps returning while the popup asks whether to resume.
    if (HideoutWork::hasUncompletedDate()) {
        if (_caption) _caption->setVisible(false);
        displayDateResumeConfirmPopup();
        return;
    }
    _isDateResolved = true;
    setupScene();
}

void HideoutLayer::startPreloadResource() {
    // The stored hideout princes are deleted before the current one is registered, so the deletion
    // cannot hit what this download brings in.
    HideoutPrinceCpkManager::getInstance()->deleteAllHideoutPrince();
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(HideoutWork::getCurrentCardId()), 7, false);
    const std::string characterId = HideoutWork::getCurrentCharacterId();
    const int level = HideoutWork::getCurrentCharacterDearnessLevel();
    std::set<std::int64_t> opening;
    // Every tap row of the prince within his level opens its card's banks, whether or not it speaks.
    const auto [begin, end] = MHideoutPrinceActionDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MHideoutPrinceAction& row = it->second;
        // The level limit is inclusive: at level 5 a row needing 5 is taken and one needing 6 is
        // skipped. Rows without a card to open have nothing to load.
        if (row.actionTriger != ActionTriger::TAP || row.openCardId <= 0 ||
            row.characterId.view() != characterId || row.needDearnessLevel > level)
            continue;
        // Several rows may open the same card; insert reports true only the first time, so a card
        // is registered once.
        if (opening.insert(row.openCardId).second)
            preloader->registerCard(static_cast<long>(row.openCardId), 6, false);
    }
    preloader->registerHideoutPrince(characterId);
    // The flag is read here and again in onEnter, so it must stay set until setupScene clears it.
    preloader->download([] {}, !ConfigScenario::getInstance()->afterDateStoryFlg, true);
}

bool HideoutLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void HideoutLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A gift spends dreams and prince items: after its lost reply the server's counts are read
    // again (the items, then the room's own points), so the next gift offers what is left.
    if (!_paidReload) _paidReload = std::make_unique<PaidBalanceReload>();
    _paidReload->listen(this, {HideoutApiRequest::toTag(HideoutApiRequest::ApiType::Send)}, true,
                        [this] { sendPointsAgain(); });
    HideoutWork::playHideoutBgm();
    const bool afterDate = ConfigScenario::getInstance()->afterDateStoryFlg;
    _isChibiLoadingShown = afterDate;
    // Without a date just ended there is no moving loading screen to wait for, so its flag is set
    // at once. After a date it stays false until the animation has finished.
    _isChibiLoadingFinished = !afterDate;
    if (!afterDate) return;
    const auto [background, character] = HideoutWork::getChibiMovingLoadingInfo();
    if (showChibiMovingLoadingLayer(background, character, true)) {
        moveChibiLoadingLayer(
            [this] {
                // The flag must be set before the call, as setupScene returns while it is false.
                // If the other three flags are set by then, this is the call that builds the room.
                _isChibiLoadingFinished = true;
                setupScene();
            },
            false);
    } else {
        // The loading screen could not be shown, so no end of animation would come; without this
        // the room would wait for it forever. The transition's end still calls setupScene later.
        _isChibiLoadingShown = false;
        _isChibiLoadingFinished = true;
    }
}

void HideoutLayer::onEnterTransitionDidFinish() {
    // Set before setupScene, which tests it. If the top reply is still out, the call returns and
    // the reply's own call builds the room.
    _isEnterTransitionFinished = true;
    setupScene();
    PelmoraCoreLayer::onEnterTransitionDidFinish();
}

void HideoutLayer::setupScene() {
    // Each of the four arrivals calls in; the room is built by the last one.
    if (!_isTopReceived || !_isEnterTransitionFinished || !_isDateResolved || !_isChibiLoadingFinished)
        return;
    // Cleared only now, when startPreloadResource and onEnter have read it, so the next visit does
    // not count as coming from a date.
    ConfigScenario::getInstance()->afterDateStoryFlg = false;
    // When the date check reports a change, nothing of the room is built.
    if (DateBoundaryLogic::checkChangeDate()) return;
    if (!HideoutWork::openedDate()) disableDateButton();
    setupCaption();
    if (_caption) {
        _caption->setVisible(true);
        _caption->show();
    }
    multiTouchAllowed = true;
    // The order matters: the content must exist before the scroll view, the prince and the
    // furniture are set up, since those steps work on it.
    _content = HideoutContent::createFromCcb(HideoutWork::getCurrentHideoutId());
    if (_content) _content->updateBackground();
    setupScrollView();
    // Without a scroll area the room still holds its content.
    if (_content && !_content->getParent()) addChild(_content);
    setupCharacter();
    setupFurnitures();
    cacheEmotionalPrince();
    setupFirstFocus();
    // Runs about sixty times a second under its own key, so that it can be found and stopped by
    // name.
    schedule([this](float) { focusCharacter(); }, 1.0f / 60.0f, kCharacterFocusKey);
    hideLoadingLayer(0.2f, 0.2f);
    HideoutWork::saveCharactersLastDearnessLevelForUpdate();
    // The chain stops at the first tutorial that starts, so at most one is started here, and the
    // date invitation comes only when none did.
    if (!tryPlayTutorial() && !tryPlayClothesTutorial() && !tryPlayDateTutorial()) {
        // With a date's end to act out, the invitation waits for the DateEndActionEnd event, which
        // opens it instead.
        const bool dateEnd = _characterController && _characterController->getModel()->_isDateEnd;
        if (!dateEnd) displayDateInvitePopup(true);
    }
    HideoutWork::saveCurrentCharacterLastDearnessLevel();
    for (const MHideoutFurniture& row : HideoutWork::getExpiredRequiredItemFurnitures()) {
        // Drops the shown mark of each expired furniture that has one, so a later period can count
        // as not yet shown.
        if (HideoutWork::isShownRequiredItemFurniture(row.hideoutFurnitureId, row.displayFurnitureId))
            HideoutWork::deleteIsShownRequiredItemFurniture(row.hideoutFurnitureId, row.displayFurnitureId);
    }
}

void HideoutLayer::setupCaption() {
    if (!_caption) return;
    // setupScene calls this before show(), so the end of the show animation already reaches this
    // layer and starts the interface's countdown.
    _caption->setDelegate(this);
    _caption->setRightButtonType(HideoutCaption::RightButtonType::Menu);
    _caption->setLeftButtonType(HideoutCaption::LeftButtonType::Top);
    _caption->updateMenuBadgeView();
    HideoutBadgeWork::updateGiftBadgeView(getObjectAs<LabeledAttensionBadge>("_giftBadge"));
    HideoutBadgeWork::updateTakeWalkBadgeView(getObjectAs<LabeledAttensionBadge>("_takeWalkBadge"));
    HideoutBadgeWork::updateGiveDreamBadgeView(getObjectAs<LabeledAttensionBadge>("_giveDreamBadge"));
    HideoutBadgeWork::updateDateBadgeView(getObjectAs<LabeledAttensionBadge>("_dateBadge"));
    setupDateIcon();
    // The title with the prince's name needs his master row. Without one the hideout's name stands
    // alone and the bottom information is not shown.
    if (MCharacterDao::isById(HideoutWork::getCurrentCharacterId())) {
        _caption->setCaptionTitle(PelmoraFormat::format(text("03041"), HideoutWork::getCurrentCharacterName(),
                                                        HideoutWork::getCurrentHideoutName()));
        _caption->showBottomInfoNode();
    } else {
        _caption->setCaptionTitle(HideoutWork::getCurrentHideoutName());
    }
}

void HideoutLayer::setupDateIcon() {
    setNodeVisible("_heartIcon", HideoutWork::getDateTodayFlg());
}

void HideoutLayer::setupCharacter() {
    if (!_content) return;
    engine::Node* route = _content->getObject("_route");
    engine::Node* objects = _content->getObject("_object");
    const MCharacter character = HideoutWork::getCurrentCharacterMaster();
    const std::string characterId = character.characterId;
    // Without a route, an object layer or a known character the room is left without a prince.
    // _characterController then stays null, so the rest of the class tests it before use.
    if (!route || !objects || !MCharacterDao::isById(characterId)) return;
    bool princeChanged = false;
    bool dateEnd = false;
    // Both requests are taken from the scene parameter and cleared, so that each action plays once
    // and not again when the same parameter is used for another setup.
    if (_parameter) {
        princeChanged = _parameter->playPrinceChangedAction;
        dateEnd = _parameter->playDateEndAction;
        _parameter->playPrinceChangedAction = false;
        _parameter->playDateEndAction = false;
    }
    std::shared_ptr<HideoutCharacterModel> model(HideoutCharacterModel::create(
        characterId, route, objects, _content->getContentSize(), princeChanged));
    if (!model) return;
    // Set before the controller is made and started, so that startAction already finds it;
    // setupScene reads it too.
    model->_isDateEnd = dateEnd;
    _characterController.reset(HideoutCharacterController::create(model));
    if (!_characterController) return;
    // The view joins the content before its action starts, so the action runs on a node that is in
    // the room.
    _content->addObject(_characterController->getView());
    _characterController->startAction();
}

engine::Node* HideoutLayer::characterView() const {
    return _characterController ? _characterController->getView() : nullptr;
}

// Called when the room is built and again by wakeUpSequence, so each step has to allow a second
// run; the furniture gets new action objects each time.
void HideoutLayer::setupFurnitures() {
    if (!_content) return;
    _content->setupFurnitures();
    _content->setupBedActionAlertIcon();
    initFurnitureRecordPlayer();
    initFurnitureDearnessFountain();
    initFurnitureBed();
    initFurnitureCloset();
}

void HideoutLayer::initFurnitureRecordPlayer() {
    auto action = std::make_shared<HideoutImageFurnitureAction>();
    action->onTapped = [this] {
        clearScrollViewTouches();
        pressedRecordPlayer();
    };
    _content->initFurnitureRecordPlayer(action);
}

void HideoutLayer::initFurnitureDearnessFountain() {
    auto action = std::make_shared<HideoutImageFurnitureAction>();
    action->onTapped = [this] {
        clearScrollViewTouches();
        pressedDearnessFountain();
    };
    _content->initFurnitureDearnessFountain(action);
}

void HideoutLayer::initFurnitureCloset() {
    // While the closet is not opened no action is attached, so a tap on it does not reach
    // pressedCloset.
    if (!HideoutWork::openedCloset()) return;
    auto action = std::make_shared<HideoutImageFurnitureAction>();
    action->onTapped = [this] {
        clearScrollViewTouches();
        pressedCloset();
    };
    _content->initFurnitureCloset(action);
}

// Poses the bed by the prince's sleep state and connects its three callbacks. The alert shows only
// when he is asleep and may already be woken.
void HideoutLayer::initFurnitureBed() {
    const std::shared_ptr<HideoutSpineFurnitureController>& bed = _content->getBed();
    if (!bed) return;
    if (HideoutWork::isSleeping()) {
        bed->playDoingAction();
        if (HideoutWork::canGoodMorning()) _content->setBedActionAlertVisible(true);
    } else {
        bed->playIdleAction();
    }
    auto action = std::make_shared<HideoutSpineFurnitureAction>();
    action->onTapped = [this] { pressedBed(); };
    // The end of the going-to-bed motion gives the room back and shows the interface, which hides
    // again after three seconds.
    action->onBeginActionFinished = [this] {
        showInterfaceAgain();
        unlockControl();
    };
    action->onEndActionFinished = [this] {
        // The room is changed behind black: the getting-up motion ends, the fade takes one second,
        // and only then does wakeUpSequence rearrange things.
        if (_fader) _fader->fadeOut(1.0f, [this] { wakeUpSequence(); });
    };
    _content->initFurnitureBed(action);
}

void HideoutLayer::pressedBed() {
    clearScrollViewTouches();
    // The conditional yields a shared pointer by value, not a reference into the content; binding
    // it to a const reference keeps that copy alive until the method ends.
    const std::shared_ptr<HideoutSpineFurnitureController>& bed = _content ? _content->getBed() : nullptr;
    // A tap counts only while the bed is in its lying state, so taps during the motions into or
    // out of bed do nothing.
    if (!bed || bed->getModel()->motionState != HideoutSpineFurnitureMotionState::Doing) return;
    // When he may be woken, the view first moves to the bed and the popup opens at the end of that
    // movement. Otherwise he only stirs and the wake-up time is shown.
    if (HideoutWork::canGoodMorning()) {
        scrollToTargetAndScaleObject(bed->getView(), 1.0f, palette::HideoutLayer::FOCUS_POINTS[1], 0.8f,
                                     [this] { displayWakeupPopup(); });
        return;
    }
    bed->playWhileDoingAction();
    _content->showWakeUpTimeLabel();
}

void HideoutLayer::wakeUpSequence() {
    HideoutWork::playHideoutBgm();
    // Sets up the furniture again now that the sleep state may have changed, which also attaches
    // new actions to the bed.
    setupFurnitures();
    _content->updateBackground();
    _content->updateEffect();
    const std::shared_ptr<HideoutSpineFurnitureController>& bed = _content->getBed();
    if (bed) bed->playIdleAction();
    if (_characterController) {
        // He is placed before he is shown, so that he appears beside the bed and not where he last
        // stood.
        if (bed)
            _characterController->moveImmediatelyInFrontOfFurniture(bed->getModel()->hideoutFurnitureId,
                                                                    false);
        _characterController->show();
        if (HideoutCharacterView* view = _characterController->getView(); view && _scrollView) {
            const float height = _scrollView->getViewSize().height;
            // Lowers the anchor by half the prince's height at scale 0.9, as a share of the view.
            // With a view 1000 high and a prince 400 high that is 400 * 0.9 * 0.5 / 1000 = 0.18,
            // so y becomes 0.32. The factor must match the scale passed below.
            const engine::Vec2 anchor(0.5f,
                                      0.5f - view->getCharacterRect().size.height * 0.9f * 0.5f / height);
            // A duration of 0 makes the jump at once, which is not seen because the screen is
            // still black.
            scrollToTargetAndScaleObject(view, 0, anchor, 0.9f, nullptr);
        }
    }
    if (!_fader) return;
    // Control returns only when the room is visible again. The interface is then faded out to
    // leave the view to the greeting popup.
    _fader->fadeIn(1.0f, [this] {
        unlockControl();
        setUIVisible(false);
        displayGoodMorningPopup();
    });
}

// Locks by flags, not by a count: a second lock adds nothing, and one unlockControl releases them
// all. With swallow true the cover also keeps touches from the listeners behind it; a long tap
// passes false at its start, so that the touch can go on.
void HideoutLayer::lockControl(bool swallow) {
    _isControlEnabled = false;
    if (_scrollView) _scrollView->setTouchEnabled(false);
    if (_caption) _caption->setButtonEnable(false);
    if (_coverListener) _coverListener->setSwallowTouches(swallow);
}

void HideoutLayer::unlockControl() {
    _isControlEnabled = true;
    if (_scrollView) _scrollView->setTouchEnabled(true);
    if (_caption) _caption->setButtonEnable(true);
    if (_coverListener) _coverListener->setSwallowTouches(false);
}

void HideoutLayer::setUIVisible(bool visible) {
    engine::Node* ui = getObject("_uiNode");
    // A fade still running is stopped first; otherwise the old and the new one would both write
    // the opacity, and an old Hide could end a new show.
    if (_uiFadeAction && ui) ui->stopAction(_uiFadeAction.get());
    if (_captionFadeAction && _caption) _caption->stopAction(_captionFadeAction.get());
    _uiFadeAction = nullptr;
    _captionFadeAction = nullptr;
    // Show comes first in both directions, since a hidden node would not be seen fading. After
    // fading out, Hide takes the node out of drawing altogether, and the next Show brings it back.
    engine::Sequence* sequence =
        visible ? engine::Sequence::create(engine::Show::create(), engine::FadeTo::create(0.2f, 255), nullptr)
                : engine::Sequence::create(engine::Show::create(), engine::FadeTo::create(0.3f, 0),
                                           engine::Hide::create(), nullptr);
    _uiFadeAction = sequence;
    // An action runs on one target at a time, so the caption needs its own copy.
    _captionFadeAction = sequence->clone();
    if (ui) ui->runAction(_uiFadeAction.get());
    if (_caption) _caption->runAction(_captionFadeAction.get());
}

void HideoutLayer::scheduleUIInvisible() {
    // A pending countdown is kept, not restarted.
    if (isScheduled(kUIInvisibleKey)) return;
    scheduleOnce([this](float) { setUIVisible(false); }, kUIInvisibleDelay, kUIInvisibleKey);
}

void HideoutLayer::unscheduleUIInvisible() {
    unschedule(kUIInvisibleKey);
}

void HideoutLayer::showInterfaceAgain() {
    setUIVisible(true);
    // scheduleUIInvisible keeps a pending countdown, so it is removed first. Shown again two
    // seconds into the wait, the interface would otherwise vanish after one second; this way it
    // stays for the full three.
    unscheduleUIInvisible();
    scheduleUIInvisible();
}

void HideoutLayer::registerEventListeners() {
    // Removing the old listeners first makes a repeated call harmless: no event is handled twice.
    unregisterEventListeners();
    _eventListeners.clear();
    const std::string prince = HideoutCharacterView::kEventPrefix;
    const std::vector<std::pair<std::string, std::function<void()>>> rows = {
        {prince + "Tapped", [this] { clearScrollViewTouches(); }},
        {prince + "LongTapStart", [this] { lockControl(false); }},
        {prince + "LongTapEnd", [this] { lockControl(true); }},
        {prince + "FallEnd",
         [this] {
             // Completes the release that FellStart began: the scroll view and cover are already
             // free by then, and here the control flag, the caption and the countdown follow.
             _isControlEnabled = true;
             if (_caption) _caption->setButtonEnable(true);
             scheduleUIInvisible();
         }},
        {prince + "FellStart",
         [this] {
             // First half of the release after a long tap: the room can be scrolled while he is
             // still getting over the fall, but the caption and the back key stay locked until
             // FallEnd.
             if (_scrollView) _scrollView->setTouchEnabled(true);
             if (_coverListener) _coverListener->setSwallowTouches(false);
         }},
        {prince + "FallOutsideEnd",
         [this] {
             unlockControl();
             scheduleUIInvisible();
         }},
        {prince + "FallOutsideMotionStart", [this] { eventHandlerFallOutsideMotionStart(); }},
        {prince + "WaitingTap",
         [this] {
             clearScrollViewTouches();
             displayActionAlertPopup();
         }},
        {prince + "PrinceChangedActionStart", [this] { lockControl(true); }},
        {prince + "PrinceChangedActionEnd", [this] { unlockControl(); }},
        {prince + "DateEndActionStart", [this] { lockControl(true); }},
        {prince + "DateEndActionEnd",
         [this] {
             unlockControl();
             // Opens the invitation one frame interval later, about 0.017 seconds at sixty frames,
             // and so outside the handling of this event.
             scheduleOnce([this](float) { displayDateInvitePopup(true); },
                          static_cast<float>(engine::Director::getInstance()->getAnimationInterval()),
                          "WaitTime");
         }},
        {prince + "PromiseActionStart", [this] { lockControl(true); }},
        {prince + "PromiseActionEnd", [this] { unlockControl(); }},
        {HideoutImageFurnitureViewController::kTappedEvent,
         [this] {
             // Touching furniture ends a long tap on the prince, so one touch does not serve both.
             if (_characterController) _characterController->stopLongTap();
         }},
        {std::string(HideoutSpineFurnitureView::kEventPrefix) + "Tapped",
         [this] {
             if (_characterController) _characterController->stopLongTap();
         }},
    };
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const auto& row : rows) {
        // A copy by name: clang 14 cannot capture a structured binding.
        auto* listener = engine::EventListenerCustom::create(
            row.first, [handler = row.second](engine::EventCustom*) { handler(); });
        // The list keeps each listener so that unregisterEventListeners can find it again. A
        // listener with fixed priority is tied to no node and is not removed along with this
        // layer.
        _eventListeners.emplace_back(listener);
        dispatcher->addEventListenerWithFixedPriority(listener, 1);
    }
}

// Only detaches the listeners; the list itself is emptied by the callers.
void HideoutLayer::unregisterEventListeners() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const auto& listener : _eventListeners)
        dispatcher->removeEventListener(listener.get());
}

void HideoutLayer::keyBackClicked(engine::Event* event) {
    (void)event;
    // pressedBack does not test this flag itself, so the key has to be stopped here while the room
    // is locked.
    if (_isControlEnabled) pressedBack(static_cast<HideoutCaption*>(nullptr));
}

void HideoutLayer::pressedBack(HideoutCaption* caption) {
    (void)caption;
    // A tutorial section in progress or the moving loading screen holds the player in the room.
    // Replies and failures must therefore reset _sectionTutorialId, or Back would stay dead.
    if (_sectionTutorialId != 0 || !_isChibiLoadingFinished) return;
    // While the date's start is out the room stays: leaving then would start the date on the
    // server with no story to open, or open it under the caption's leave.
    if (_isDateStarting) return;
    PelmoraPopupBase* popup = getCurrentPopup();
    if (!popup || !popup->isOpen()) {
        playSE("11002");
        // Locked before the hide animation, so that no second press or tap on the room comes
        // between it and the scene change.
        lockControl(true);
        if (!_caption) {
            // Without its caption no hide would ever end and run the leave: home at once,
            // and the room given back should home not open.
            lockForLeave([this] { unlockControl(); });
            changeScene(SCENE_TOP_PAGE);
            return;
        }
        _caption->hide();
        _afterCaptionHidden = [] { changeScene(SCENE_TOP_PAGE); };
        return;
    }
    // The name is copied before hidePopup, because the popup may not outlive that call.
    const std::string name = popup->getName();
    playSE("11002");
    hidePopup(false);
    // Back closes the open popup and then goes on as that popup requires. A popup not named here
    // is simply closed.
    if (name == "DatePromisedPopup") {
        showInterfaceAgain();
        if (_characterController) _characterController->startAction();
    } else if (name == "HowToDateTodayPopupName") {
        showInterfaceAgain();
        if (_characterController) {
            _characterController->show();
            _characterController->resume();
        }
        if (_showReleasedFurnitureList) {
            // The list of released furniture was held back while this popup was open; the flag
            // makes it show once.
            displayReleasedFurnitureListPopup();
            _showReleasedFurnitureList = false;
        }
    } else if (name == "GoodNightAttentionPopup") {
        if (_characterController) _characterController->setGoodNightRefuse();
        showInterfaceAgain();
        if (_characterController) _characterController->startFreeActionIdle();
    } else if (name == "DateResumeConfirmPopupName") {
        // The two date questions lead to each other: Back on resume asks about cancelling, and
        // Back there asks about resuming, so Back alone never gets past the unfinished date.
        displayDateCancelConfirmPopup();
    } else if (name == "DateCancelConfirmPopupName") {
        displayDateResumeConfirmPopup();
    } else if (name == "displayDateWarningPopupName") {
        if (_characterController) _characterController->show();
        // The warning was opened over the explanation of today's date, so Back returns there and
        // the prince is made visible again.
        displayHowToDateTodayPopup();
    }
}

void HideoutLayer::pressedRight(HideoutCaption* caption) {
    (void)caption;
    playSE("11001");
    changeScene(SCENE_HIDEOUT_MENU_TOP);
}

void HideoutLayer::onCompletedAnimationShow(HideoutCaption* caption) {
    (void)caption;
    // The three seconds until the interface hides start when the caption is fully in place.
    scheduleUIInvisible();
}

void HideoutLayer::onCompletedAnimationHide(HideoutCaption* caption) {
    (void)caption;
    if (!_afterCaptionHidden) return;
    // Moved out and cleared before it runs, so that the action may store a new one, and a second
    // hide cannot repeat it.
    std::function<void()> action = std::move(_afterCaptionHidden);
    _afterCaptionHidden = nullptr;
    action();
}

// Only the two tutorial calls are handled by path here; the requests this class makes itself carry
// their own success callbacks.
void HideoutLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    (void)request;
    static const replytable::Row<HideoutLayer> kRows[] = {
        {reqpath::ConfigSectionTutorial::start, &HideoutLayer::tutorialExecStartReply},
        {reqpath::ConfigSectionTutorial::finish, &HideoutLayer::tutorialExecFinishReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void HideoutLayer::tutorialExecStartReply() {
    // A reply after a retry cancels the failure noted earlier, which popupCompleteClose would
    // otherwise act on.
    _tutorialCallFailed = false;
    unlockControl();
    playTutorial();
}

void HideoutLayer::tutorialExecFinishReply() {
    _tutorialCallFailed = false;
    // The id is taken and reset before anything else: a following tutorial may set it anew, and
    // pressedBack refuses to leave while it is not 0.
    const int id = _sectionTutorialId;
    _sectionTutorialId = 0;
    auto resumePrince = [this] {
        unlockControl();
        if (_characterController) {
            _characterController->resume();
            _characterController->startAction();
        }
    };
    // The last two steps of the order used in setupScene: the date tutorial if it starts,
    // otherwise the invitation.
    auto dateStep = [this] {
        if (!tryPlayDateTutorial()) displayDateInvitePopup(true);
    };
    // Each finished section continues where it belongs. After 150, for example, the prince
    // resumes, then the clothes tutorial is tried, then the date tutorial, and the invitation
    // comes if neither starts; after 152 the clothes step is left out, and after 159 only the
    // invitation remains.
    switch (id) {
    case 145:
        displayLifeTimeSelectedPopup();
        unlockControl();
        break;
    case 146:
        tryPlayTutorial();
        break;
    case 150:
        resumePrince();
        if (!tryPlayClothesTutorial()) dateStep();
        break;
    case 151:
        // This section leaves its message on screen until the reply, so it is removed here and the
        // pointer cleared with it, as the parent may have held the last reference.
        if (_tutorialMessage) {
            _tutorialMessage->removeFromParent();
            _tutorialMessage = nullptr;
        }
        unlockControl();
        break;
    case 152:
        resumePrince();
        dateStep();
        break;
    case 159:
        resumePrince();
        displayDateInvitePopup(true);
        break;
    default:
        break;
    }
}

void HideoutLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The tags are made at run time, so they are kept in named strings that outlive the table, and
    // the table is not static like the one for replies.
    const std::string playStart = HideoutApiRequest::toTag(HideoutApiRequest::ApiType::DatePlayStart);
    const std::string getPoint = HideoutApiRequest::toTag(HideoutApiRequest::ApiType::GetPoint);
    const replytable::Row<HideoutLayer> rows[] = {
        {getPoint, &HideoutLayer::fountainDrawError},
        {playStart, &HideoutLayer::datePlayStartError},
        {reqpath::ConfigSectionTutorial::start, &HideoutLayer::tutorialStartError},
        {reqpath::ConfigSectionTutorial::finish, &HideoutLayer::tutorialFinishError},
    };
    replytable::dispatch(*this, rows, apiPath);
    // The base handles each error as well, after this layer has put its own state right.
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void HideoutLayer::datePlayStartError() {
    // Without a start in progress there is nothing to undo, and the prince and the interface are
    // left as they are.
    if (!_isDateStarting) return;
    // The date did not start: the room is the player's again. Left as the invitation left
    // it, the prince would stay hidden and suspended, and the interface hidden, for the rest
    // of the visit.
    _isDateStarting = false;
    if (_characterController) {
        _characterController->show();
        _characterController->resume();
    }
    showInterfaceAgain();
    unlockControl();
}

void HideoutLayer::tutorialStartError() {
    // Only notes the failure. The room is not released until the error popup has closed, because
    // the player may still retry from it.
    _tutorialCallFailed = true;
}

void HideoutLayer::tutorialFinishError() {
    _tutorialCallFailed = true;
    // The message is taken away at once, while the rest of the recovery waits for
    // popupCompleteClose.
    if (_tutorialMessage) {
        _tutorialMessage->removeFromParent();
        _tutorialMessage = nullptr;
    }
}

void HideoutLayer::fountainDrawError() {
    // Clears the mark of a draw in progress, which the failed request would otherwise leave set.
    _isFountainDrawing = false;
}

void HideoutLayer::popupCompleteClose() {
    PelmoraCoreLayer::popupCompleteClose();
    if (!_tutorialCallFailed) return;
    // Cleared before the lock is tested, so that one failure is dealt with once; if the retry
    // fails too, the error handler sets it again.
    _tutorialCallFailed = false;
    // Closed by its retry the call is on its way again. Otherwise the section stays open for a
    // later visit, and the room, locked for the call, is the player's again: nothing would send
    // it anew, and a room held for it would have no way out.
    if (ApplicationManager::getInstance()->isLocked()) return;
    // With the id back at 0 pressedBack works again, so the player can leave the room.
    _sectionTutorialId = 0;
    if (_characterController) _characterController->resume();
    showInterfaceAgain();
    unlockControl();
}
