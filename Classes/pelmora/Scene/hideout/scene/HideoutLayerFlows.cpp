// The room's flows: the balloon over the prince, greetings and sleep, presents, dates,
// dream giving and the fountain, walks, music and clothes. Each starts by locking the room
// or hiding its interface and ends by giving them back or handing over.
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiveDreamEffect.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutClothesSelectPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDearnessFountainFullPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutFurnitureReleasePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGetDreamPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiveDreamPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLevelUpPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLevelUpRewardPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectedPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutRecordPlayerPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutReleasedFurnitureListPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutStoryReleasePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutTakeWalkLimitPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutTakeWalkSoloPopup.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutContent.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateAskLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateInviteLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateWarning.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutGreetingLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPresentAnimationLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutTakeWalkLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutWakeUpLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MDearnessStoryReward.h"
#include "Classes/pelmora/data/MHideoutFurniture.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/hideout/TakeWalkQuestWork.h"
#include "Classes/pelmora/navigation/HideoutLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "Classes/pelmora/parts/common/ColorFader.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/common/TemporaryGlobalZOrder.h"
#include "Classes/pelmora/parts/hideout/HideoutBadgeWork.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterController.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterView.h"
#include "Classes/pelmora/parts/hideout/HideoutImageFurnitureViewController.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureController.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureView.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include <algorithm>

namespace {

// These ids are matched against _sectionTutorialId, which tells the room which tutorial section is
// running. kDateTutorialId is used the same way below but is declared elsewhere, and sections 144
// to 146 appear as plain numbers in onTutorialMessageFinished().
constexpr int kFountainTutorialId = 151;
constexpr int kHowToTutorialId = 150;
constexpr int kClothesTutorialId = 152;

} // namespace

namespace {

// The argument is a key into the language table, such as "03170", and not the words that appear on
// screen. A popup that passes its text directly skips this lookup.
std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

void changeScene(int type, SceneParameter* parameter = nullptr) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, parameter));
}

// Both flows that open something from the stored date ask this before they call dateStatusRow(),
// so a missing row is handled as a case of its own and not read as a row of defaults.
bool hasDateStatusRow() {
    return TAccountDateStatusDao::isById(PlatformUtils::getAccountId<long long>());
}

TAccountDateStatus dateStatusRow() {
    return TAccountDateStatusDao::selectById(PlatformUtils::getAccountId<long long>());
}

void openStory(std::int64_t storyId) {
    auto* parameter = new ScenarioLayerParameter();
    parameter->storyId = storyId;
    changeScene(SCENE_SCENARIO_PLAY_TOP, parameter);
}

} // namespace

// Builds and loads the current card's prince ahead of a greeting or a present, and returns without
// creating anything when none of the three can happen. He stays invisible, and addChild() keeps
// him alive after this call.
void HideoutLayer::cacheEmotionalPrince() {
    if (!HideoutWork::canGoodMorning() && !HideoutWork::canGoodNight() && !HideoutWork::canReceivePresent())
        return;
    EmotionalPrince* prince = EmotionalPrince::create(CardViewSituationType(0));
    if (!prince) return;
    prince->setCardId(static_cast<long>(HideoutWork::getCurrentCardId()));
    prince->reload();
    prince->setVisible(false);
    addChild(prince);
}

// --- the balloon, greetings and sleep ---

void HideoutLayer::displayActionAlertPopup() {
    // The interface goes before the camera moves, so no button can be pressed on the way. The flow
    // chosen at the end of the move is then the one that has to give it back.
    setUIVisible(false);
    HideoutCharacterView* view = _characterController ? _characterController->getView() : nullptr;
    if (!view || !_scrollView) return;
    const float height = _scrollView->getViewSize().height;
    // Lowers the focus by half the prince's height as drawn at zoom 0.9, given as a share of the
    // view. With a view 1000 high and a prince 400 high, 400 * 0.9 * 0.5 / 1000 is 0.18, so y
    // becomes 0.32. The 0.9 here must match the zoom passed to the scroll call below, or he ends
    // up too high or too low.
    const engine::Vec2 anchor(0.5f, 0.5f - view->getCharacterRect().size.height * 0.9f * 0.5f / height);
    // The wait kind is read when the camera arrives, not when the move starts, so a kind that
    // changed in between decides which flow opens. The controller is tested again because the
    // callback runs later than the check above.
    scrollToTargetAndScaleObject(view, 0.5f, anchor, 0.9f, [this] {
        if (!_characterController) return;
        switch (_characterController->getModel()->_tapWaitKind) {
        case HideoutCharacterTapWaitKind::SLEEP:
            displayGoodNightPopup();
            break;
        case HideoutCharacterTapWaitKind::PRESENT:
            displayPresentPopup();
            break;
        case HideoutCharacterTapWaitKind::WAKE:
            displayGoodMorningPopup();
            break;
        case HideoutCharacterTapWaitKind::DATE:
            displayDateAskPopup();
            break;
        default:
            break;
        }
    });
}

// The room is locked and the prince hidden only once the layer exists, so a failed creation leaves
// both as they were. The finish undoes these steps before it asks for the date invitation, because
// the invitation hides and locks the room again for itself.
void HideoutLayer::displayGoodMorningPopup() {
    HideoutGreetingLayer* layer =
        HideoutGreetingLayer::createFromCcb(HideoutGreetingLayer::Type::GoodMorning);
    if (!layer) return;
    lockControl(true);
    if (_characterController) _characterController->hide();
    layer->finishCallback = [this] {
        showInterfaceAgain();
        unlockControl();
        if (_characterController) {
            _characterController->show();
            _characterController->startFreeActionIdle();
        }
        // Passing false means the list of newly released furniture does not follow the invitation
        // here; it belongs to the call made while the room is being set up.
        displayDateInvitePopup(false);
    };
    addChild(layer);
}

void HideoutLayer::displayGoodNightPopup() {
    // The greeting is kept in a lambda because it has two ways in: directly when no date is set
    // for today, or from the OK button of the warning below. That button holds its own copy, since
    // it runs after this method has returned.
    auto greet = [this] {
        HideoutGreetingLayer* layer =
            HideoutGreetingLayer::createFromCcb(HideoutGreetingLayer::Type::GoodNight);
        if (!layer) return;
        if (_characterController) _characterController->hide();
        // Backing out counts as a refusal. It is recorded before the prince goes back to his free
        // idle action, so that what he does next can take it into account.
        layer->cancelCallback = [this] {
            if (_characterController) _characterController->setGoodNightRefuse();
            showInterfaceAgain();
            if (_characterController) {
                _characterController->show();
                _characterController->startFreeActionIdle();
            }
        };
        // The prince is shown again for the fade-out only. The first callback swaps the room to
        // its sleeping state while the screen is covered, and the second starts the bed's action
        // once the room can be seen. The lock is still held when that action begins.
        layer->finishCallback = [this] {
            if (_characterController) _characterController->show();
            lockControl(true);
            if (!_fader) return;
            _fader->fadeOutAndIn(
                1.0f,
                [this] {
                    // The sleeping music is enabled before playHideoutBgm() is called. In the
                    // other order the music would be started from the old setting.
                    HideoutWork::setHideoutDefaultSleepingBgmEnable(true);
                    HideoutWork::playHideoutBgm();
                    setupFurnitures();
                    if (_content) {
                        _content->updateBackground();
                        _content->updateEffect();
                    }
                    // From here the bed stands for the sleeping prince, so his own view is hidden
                    // again. Without this he would be standing in the room beside the occupied bed
                    // when it fades in.
                    if (_characterController) _characterController->hide();
                    if (_content && _content->getBed()) {
                        _content->getBed()->playWaitBeginAction();
                        // A duration of 0 moves the camera at once, which goes unseen because the
                        // screen is still covered. Nothing waits for the move, so no callback is
                        // given.
                        scrollToTargetAndScaleObject(_content->getBed()->getView(), 0,
                                                     palette::HideoutLayer::FOCUS_POINTS[1], 0.8f, nullptr);
                    }
                },
                [this] {
                    if (_content && _content->getBed()) _content->getBed()->playBeginAction();
                });
        };
        addChild(layer);
    };
    // Only a date set for today needs the warning; otherwise the greeting opens straight away.
    if (!HideoutWork::getDateTodayFlg()) {
        greet();
        return;
    }
    viewDoubleButtonPopupAddAttention("", "今天有约会的安排。",
                                      "睡觉期间无法赴约。\n超过5:00后，约会的约定\n将会消失，请注意",
                                      text("03170"), engine::CallFunc::create([this] {
                                          // Declining here ends like cancelling the greeting, but
                                          // without show(): the prince is hidden inside greet,
                                          // which has not run yet on this path.
                                          playSE("11002");
                                          hidePopup(false);
                                          if (_characterController)
                                              _characterController->setGoodNightRefuse();
                                          showInterfaceAgain();
                                          if (_characterController)
                                              _characterController->startFreeActionIdle();
                                      }),
                                      "OK", engine::CallFunc::create([this, greet] {
                                          playSE("11001");
                                          hidePopup(false);
                                          greet();
                                      }),
                                      "GoodNightAttentionPopup", _color3BMain, _color3BPopupBeige);
}

// Cancelling just gives the interface back. Finishing takes the alert off the bed, starts its end
// action and locks the room, so the interface is still hidden while the prince gets up.
void HideoutLayer::displayWakeupPopup() {
    setUIVisible(false);
    HideoutWakeUpLayer* layer = HideoutWakeUpLayer::createFromCcb();
    if (!layer) return;
    layer->cancelCallback = [this] { showInterfaceAgain(); };
    layer->finishCallback = [this] {
        if (!_content) return;
        _content->setBedActionAlertVisible(false);
        if (_content->getBed()) _content->getBed()->playEndAction();
        lockControl(true);
    };
    addChild(layer);
}

// --- presents, gifts, walks, music and clothes ---

void HideoutLayer::displayPresentPopup() {
    // Every way out of this flow that does not play the animation to its end must also undo the
    // hiding, so the steps are kept in one lambda. It is copied into the callbacks, which run
    // after this method has returned. Calling show() on a prince who was not hidden yet is part of
    // the early exits.
    auto restore = [this] {
        showInterfaceAgain();
        if (_characterController) {
            _characterController->show();
            _characterController->startFreeActionIdle();
        }
    };
    // The balloon alone is not enough to go by. If no present can be received at the moment of the
    // tap, nothing is sent and the room is simply given back.
    if (!HideoutWork::canReceivePresent()) {
        restore();
        return;
    }
    HideoutApiRequest* request =
        HideoutApiRequest::create(HideoutApiRequest::ApiType::Present, HideoutApiRequest::LoadingType::Dim,
                                  HideoutApiRequestParameterFactory::createGetPresent());
    if (!request) {
        restore();
        return;
    }
    request->addTargetScene(this);
    request->successCallback = [this, restore] {
        const std::int64_t itemId = HideoutApiResponseManager::getInstance()->presentItemId;
        // The test is for exactly 1 after the reply. A gift whose count goes from 0 to 1 raises
        // the new-gift flag and refreshes the badge, while one that goes from 1 to 2 leaves both
        // alone.
        if (HideoutWork::getGiftHasCount(itemId) == 1) {
            HideoutWork::saveNewGiftReceivedFlag(true);
            HideoutBadgeWork::updateGiftBadgeView(getObjectAs<LabeledAttensionBadge>("_giftBadge"));
        }
        if (_characterController) _characterController->hide();
        HideoutPresentAnimationLayer* layer = HideoutPresentAnimationLayer::createFromCcb();
        if (!layer) {
            restore();
            return;
        }
        // The same restore ends the animation as ends the failed paths, so the prince hidden just
        // above is shown again in each case.
        layer->finishCallback = restore;
        addChild(layer);
    };
    request->sendRequest();
}

void HideoutLayer::pressedGift(engine::Ref* sender, unsigned int event) {
    (void)sender;
    // Only a finished tap inside the button counts, and only while the room takes input. This flow
    // leaves for another scene, so unlike the popups it does not hide the interface.
    if (event != PartsBase::kTouchUpInside || !_isControlEnabled) return;
    playSE("11001");
    changeScene(SCENE_HIDEOUT_GIFT);
}

void HideoutLayer::pressedTakeWalk(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != PartsBase::kTouchUpInside || !_isControlEnabled || !_characterController) return;
    // A press is ignored while the prince is in the TAP state, since the walk would suspend him
    // and move the camera in the middle of that reaction.
    if (_characterController->getModel()->getState() == HideoutCharacterState::TAP) return;
    playSE("11001");
    setUIVisible(false);
    displayTakeWalkPopup();
}

void HideoutLayer::displayTakeWalkPopup() {
    // The order of the cases matters. The limit is tested first, so a room with no walk left shows
    // the limit notice even while the prince sleeps. Next a sleeping prince gives the solo popup,
    // and only an awake one gets the camera move and the walk layer.
    if (!HideoutWork::isPlayableTakeWalkQuest()) {
        HideoutTakeWalkLimitPopup* popup = HideoutTakeWalkLimitPopup::createFromCcb();
        if (!popup) return;
        popup->callbackOnClose = [this] { showInterfaceAgain(); };
        addChild(popup, kPopupZOrder);
        popup->open();
        return;
    }
    if (HideoutWork::isSleeping()) {
        HideoutTakeWalkSoloPopup* popup = HideoutTakeWalkSoloPopup::createFromCcb();
        if (!popup) return;
        popup->_decisionCallback = [this] { takeWalk(true); };
        popup->_cancelCallback = [this] { showInterfaceAgain(); };
        addChild(popup, kPopupZOrder);
        popup->open();
        return;
    }
    HideoutCharacterView* view = _characterController ? _characterController->getView() : nullptr;
    if (!view || !_scrollView) return;
    const float height = _scrollView->getViewSize().height;
    const engine::Vec2 anchor(0.5f, 0.5f - view->getCharacterRect().size.height * 0.9f * 0.5f / height);
    // The prince is suspended before the camera sets off, so that he does not wander from the spot
    // it is heading for. Cancelling, or failing to make the layer, resumes him; going on the walk
    // leaves the scene.
    _characterController->suspend();
    scrollToTargetAndScaleObject(view, 1.0f, anchor, 0.9f, [this] {
        HideoutTakeWalkLayer* layer = HideoutTakeWalkLayer::createFromCcb();
        if (!layer) {
            if (_characterController) _characterController->resume();
            return;
        }
        // Raises the prince above the layer for as long as this object is held. The cancel
        // callback keeps a copy, so the raise outlives this block. The callback is mutable so that
        // it can clear its own copy, which happens before the interface returns.
        engine::RefPtr<TemporaryGlobalZOrder> lift(
            TemporaryGlobalZOrder::create(_characterController->getView(), 5.0f));
        layer->goCallback = [this] { takeWalk(false); };
        layer->cancelCallback = [this, lift]() mutable {
            lift = nullptr;
            if (_characterController) _characterController->resume();
            showInterfaceAgain();
        };
        // The layer's own animation drives the prince through these triggers. The entries are
        // copied into an engine::ValueMap because that is the type playAnimationByUI() works with
        // here, and the controller is tested at each trigger.
        layer->setTriggerAction([this](const std::map<std::string, engine::Value>& properties) {
            if (!_characterController) return;
            engine::ValueMap map(properties.begin(), properties.end());
            _characterController->playAnimationByUI(map);
        });
        addChild(layer);
    });
}

// Both kinds of walk lead to the same quest list; alone decides only whether the sound is played.
// The quest id is stored before the scene change, so it is in place when the list opens.
void HideoutLayer::takeWalk(bool alone) {
    if (!alone) playSE("11103");
    ConfigQuest::getInstance()->keyquestId = TakeWalkQuestWork::getTakeWalkKeyquestId();
    changeScene(SCENE_KEYQUEST_QUEST_LIST);
}

void HideoutLayer::pressedRecordPlayer() {
    if (!_isControlEnabled) return;
    playSE("11001");
    setUIVisible(false);
    displayRecordPlayerPopup();
}

// Neither this method nor the closet's popup tests the lock or hides the interface. The pressed
// handlers do so first, and any new caller has to do the same.
void HideoutLayer::displayRecordPlayerPopup() {
    HideoutRecordPlayerPopup* popup = HideoutRecordPlayerPopup::createFromCcb();
    if (!popup) return; // the interface stays hidden, as for every popup that cannot be made
    // Ends any preview: the stored music plays again after either button.
    popup->callbackOnClose = [this] {
        HideoutWork::playHideoutBgm();
        showInterfaceAgain();
    };
    addChild(popup, kPopupZOrder);
    popup->open();
}

void HideoutLayer::pressedCloset() {
    if (!_isControlEnabled) return;
    playSE("11001");
    setUIVisible(false);
    displayClothesSelectPopup();
}

void HideoutLayer::displayClothesSelectPopup() {
    HideoutClothesSelectPopup* popup = HideoutClothesSelectPopup::createFromCcb();
    if (!popup) return;
    // The room is built anew and the prince enters in his new clothes.
    popup->_decisionCallback = [this] {
        // Control goes off before the scene change is requested, so no button of the old room can
        // start another flow while the new one is on its way. The cancel callback below also reads
        // this flag.
        _isControlEnabled = false;
        changeScene(SCENE_HIDEOUT, new HideoutLayerParameter(true, false));
    };
    popup->_cancelCallback = [this] {
        // After a decision the flag is already false, so a cancel callback that also runs then
        // does not bring back the interface of a room that is being replaced.
        if (_isControlEnabled) showInterfaceAgain();
    };
    addChild(popup, kPopupZOrder);
    popup->open();
}

// --- dream giving and the fountain ---

void HideoutLayer::pressedGiveDream(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != PartsBase::kTouchUpInside || !_isControlEnabled || !_characterController) return;
    if (_characterController->getModel()->getState() == HideoutCharacterState::TAP) return;
    playSE("11001");
    setUIVisible(false);
    displayGiveDreamPopup();
}

// Reached from the button and from the popup shown after drawing the fountain. The interface is
// already hidden on both paths, so this method does not hide it, and cancelling gives it back.
void HideoutLayer::displayGiveDreamPopup() {
    HideoutGiveDreamPopup* popup = HideoutGiveDreamPopup::createFromCcb();
    if (!popup) return;
    popup->_decisionCallback = [this] { playGiveDreamEffect(); };
    popup->_cancelCallback = [this] { showInterfaceAgain(); };
    addChild(popup, kPopupZOrder);
    popup->open();
}

void HideoutLayer::pressedDearnessFountain() {
    // The lock alone does not bar a second draw, so the flag covers the time from sending the
    // request to its reply.
    if (!_isControlEnabled || _isFountainDrawing) return;
    // Kept at the limit: stored points near it plus those accrued would wrap below 0.
    const std::int64_t points = saturate::add(HideoutWork::getDearnessFountainPoint(),
                                              HideoutWork::getSimulatedDearnessFountainPoint());
    // Both the stored points and those simulated since count, so 0 stored and 5 simulated can be
    // drawn, while 0 and 0 does nothing. The fountain's own tutorial goes on even with no points,
    // since its section is finished from the reply below.
    if (_sectionTutorialId != kFountainTutorialId && points <= 0) return;
    playSE("11001");
    setUIVisible(false);
    HideoutApiRequest* request =
        HideoutApiRequest::create(HideoutApiRequest::ApiType::GetPoint, HideoutApiRequest::LoadingType::Dim,
                                  HideoutApiRequestParameterFactory::createGetDearnessPoint());
    if (!request) return;
    // Set only once the request exists. Set any earlier, a request that could not be made would
    // leave the fountain refusing every later tap.
    _isFountainDrawing = true;
    request->addTargetScene(this);
    request->successCallback = [this] {
        _isFountainDrawing = false;
        // The fountain is redrawn before the popup opens, so it already shows the state after the
        // draw. The tutorial section is reported as finished here and not at the tap, so it counts
        // only when the draw went through.
        if (_content) _content->updateDearnssFountain();
        displayGetDreamPopup();
        if (_sectionTutorialId == kFountainTutorialId) {
            lockControl(true);
            ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(kFountainTutorialId, this);
        }
    };
    request->sendRequest();
}

void HideoutLayer::displayGetDreamPopup() {
    HideoutGetDreamPopup* popup = HideoutGetDreamPopup::createFromCcb();
    if (!popup) return;
    popup->_decisionCallback = [this] { displayGiveDreamPopup(); };
    // While the first-visit tutorials are unfinished, closing moves on to the next section and the
    // interface stays hidden for it. Afterwards it simply comes back. The decision goes straight
    // to the giving popup, with the interface still hidden.
    popup->_cancelCallback = [this] {
        if (HideoutTutorialWork::isFinishedTutorialAtFirstTransition())
            showInterfaceAgain();
        else
            tryPlayTutorial();
    };
    addChild(popup, kPopupZOrder);
    playSE("13013");
    popup->open();
}

void HideoutLayer::playGiveDreamEffect() {
    if (!_scrollView) {
        // Without a scroll view the effect is skipped but the result is not: onFinishedGiveDream()
        // still updates the badges and shows any level gained. Every early exit below ends the
        // same way.
        onFinishedGiveDream();
        return;
    }
    // Without a prince (the fountain gives without one) only his steps are left out: a
    // sleeping room still turns to the bed; with no target at all the gift just ends.
    if (_characterController) _characterController->suspend();
    engine::Node* target = nullptr;
    engine::Vec2 anchor;
    float scale = 0.9f;
    // Asleep, the bed is the target, framed from a fixed focus point moved by (-0.1, -0.2) at zoom
    // 0.8. The prince is used only when this has set no target.
    if (HideoutWork::isSleeping() && _content && _content->getBed()) {
        target = _content->getBed()->getView();
        anchor = palette::HideoutLayer::FOCUS_POINTS[0] + engine::Vec2(-0.1f, -0.2f);
        scale = 0.8f;
    }
    if (!target && _characterController) {
        HideoutCharacterView* view = _characterController->getView();
        target = view;
        const float height = _scrollView->getViewSize().height;
        // The view may be null even when there is a controller. The height then counts as 0, and
        // the test for a missing target below ends the flow before the anchor is used.
        const float rect = view ? view->getCharacterRect().size.height : 0.0f;
        anchor = engine::Vec2(0.5f, 0.5f - rect * 0.9f * 0.5f / height);
        scale = 0.9f;
    }
    if (!target) {
        onFinishedGiveDream();
        return;
    }
    scrollToTargetAndScaleObject(target, 1.0f, anchor, scale, [this, target] {
        HideoutGiveDreamEffect* effect = HideoutGiveDreamEffect::createFromCcb();
        if (!effect) {
            onFinishedGiveDream();
            return;
        }
        // The lock is taken after the effect is known to exist, so the failed path above has
        // nothing to unlock.
        lockControl(true);
        engine::RefPtr<TemporaryGlobalZOrder> lift(TemporaryGlobalZOrder::create(target, 10.0f));
        // The target drops back to its normal order first, so that popups opened by
        // onFinishedGiveDream() do not have it drawn over them. The unlock comes last, once the
        // follow-up has been chosen.
        effect->_finishCallback = [this, lift]() mutable {
            lift = nullptr;
            onFinishedGiveDream();
            unlockControl();
        };
        effect->setTriggerAction([this](const std::map<std::string, engine::Value>& properties) {
            if (!_characterController) return;
            engine::ValueMap map(properties.begin(), properties.end());
            _characterController->playAnimationByUI(map);
        });
        addChild(effect);
        effect->play();
    });
}

void HideoutLayer::onFinishedGiveDream() {
    if (_caption) {
        _caption->showBottomInfoNode();
        _caption->updateMenuBadgeView();
    }
    // Refreshed whether or not a level was gained, because giving dreams changes what the badge
    // and the caption report.
    HideoutBadgeWork::updateGiveDreamBadgeView(getObjectAs<LabeledAttensionBadge>("_giveDreamBadge"));
    HideoutApiResponseManager* replies = HideoutApiResponseManager::getInstance();
    const int before = replies->beforeDearnessLevel;
    const int after = replies->afterDearnessLevel;
    // The levels are taken out of the shared reply object and set to 0. A later call without a new
    // reply then sees 0 and 0, takes the branch below and does not announce the same level twice.
    replies->beforeDearnessLevel = 0;
    replies->afterDearnessLevel = 0;
    if (before >= after) {
        if (_characterController) _characterController->resume();
        showInterfaceAgain();
        return;
    }
    _levelUpRewardQueue.clear();
    // A reward belongs to this gift when its level lies above the old one and up to the new one.
    // Going from 3 to 5 queues the rewards of 4 and 5; that of 3 was already reached. Stories and
    // furniture below use the same bounds.
    for (const std::shared_ptr<HideoutRewardDto>& reward : replies->hideoutRewardList)
        if (reward && reward->needDearnessLevel > before && reward->needDearnessLevel <= after)
            _levelUpRewardQueue.push_back(reward);
    // Stories are measured against the total level, not the level compared above, so they have
    // their own pair of values, which is cleared in the same way.
    const std::int64_t totalBefore = replies->beforeTotalDearnessLevel;
    const std::int64_t totalAfter = replies->afterTotalDearnessLevel;
    replies->beforeTotalDearnessLevel = 0;
    replies->afterTotalDearnessLevel = 0;
    std::vector<MDearnessStoryReward> stories;
    for (const MDearnessStoryReward& row : HideoutWork::getEnabledStoryList())
        if (row.needTotalDearnessLevel > totalBefore && row.needTotalDearnessLevel <= totalAfter)
            stories.push_back(row);
    // The popups follow the queue, so lower levels are told first. The stable sort keeps rows of
    // the same level in the order in which the list gave them.
    std::stable_sort(stories.begin(), stories.end(), [](const auto& a, const auto& b) {
        return a.needTotalDearnessLevel < b.needTotalDearnessLevel;
    });
    _releasedStoryQueue.clear();
    for (const MDearnessStoryReward& row : stories)
        _releasedStoryQueue.push_back(row.dearnessStoryRewardId);
    std::vector<MHideoutFurniture> furniture;
    for (const MHideoutFurniture& row : HideoutWork::getHideoutFurnitureList(false))
        if (row.needDearnessLevel > before && row.needDearnessLevel <= after) furniture.push_back(row);
    std::stable_sort(furniture.begin(), furniture.end(),
                     [](const auto& a, const auto& b) { return a.needDearnessLevel < b.needDearnessLevel; });
    // The rows are copied into shared objects because the local list ends with this method, while
    // the queue is used only after the earlier popups have been closed.
    for (const MHideoutFurniture& row : furniture)
        _releasedFurnitureQueue.push_back(std::make_shared<MHideoutFurniture>(row));
    // Starts a chain in which each popup's close opens the next: level up, then rewards, then
    // stories, then furniture. The prince stays suspended and the interface hidden until the last
    // step gives them back.
    displayLevelUpPopup();
}

void HideoutLayer::displayLevelUpPopup() {
    HideoutLevelUpPopup* popup = HideoutLevelUpPopup::createFromCcb();
    // Without this popup the chain carries on with the rewards, so what was unlocked is still
    // announced.
    if (!popup) {
        displayLevelUpRewardPopup();
        return;
    }
    popup->callbackOnClose = [this] { displayLevelUpRewardPopup(); };
    addChild(popup, kPopupZOrder);
    playSE("16004");
    popup->open();
}

void HideoutLayer::displayLevelUpRewardPopup() {
    // One call shows one reward, and its close calls this method again. With two rewards queued,
    // the first two calls open a popup each and the third finds the queue empty and moves on to
    // the stories.
    if (_levelUpRewardQueue.empty()) {
        displayStoryReleasePopup();
        return;
    }
    const std::shared_ptr<HideoutRewardDto> reward = _levelUpRewardQueue.front();
    // The entry leaves the queue before its popup opens, so the call made on closing sees the next
    // one. Left in place, the same reward would be shown forever.
    _levelUpRewardQueue.pop_front();
    HideoutLevelUpRewardPopup* popup = HideoutLevelUpRewardPopup::createFromCcb();
    if (!popup) {
        if (_characterController) _characterController->resume();
        return;
    }
    popup->callbackOnClose = [this] { displayLevelUpRewardPopup(); };
    popup->setRewardData(reward);
    addChild(popup, kPopupZOrder);
    playSE("13013");
    popup->open();
}

void HideoutLayer::displayStoryReleasePopup() {
    // Works like the rewards: one story to a popup, with the close calling back here until the
    // queue is empty. Only the id is queued, and setStoryData() is given that.
    if (_releasedStoryQueue.empty()) {
        displayFurnitureReleasePopup();
        return;
    }
    const std::int64_t id = _releasedStoryQueue.front();
    _releasedStoryQueue.pop_front();
    HideoutStoryReleasePopup* popup = HideoutStoryReleasePopup::createFromCcb();
    if (!popup) {
        if (_characterController) _characterController->resume();
        return;
    }
    popup->callbackOnClose = [this] { displayStoryReleasePopup(); };
    popup->setStoryData(id);
    addChild(popup, kPopupZOrder);
    playSE("13013");
    popup->open();
}

void HideoutLayer::displayFurnitureReleasePopup() {
    if (_releasedFurnitureQueue.empty()) {
        // This is the end of the chain begun by the gift. The prince suspended by
        // playGiveDreamEffect() and the interface hidden by the button both come back here.
        if (_characterController) _characterController->resume();
        showInterfaceAgain();
        return;
    }
    // One notice however many pieces: its close finds the queue empty and ends the chain.
    _releasedFurnitureQueue.clear();
    HideoutFurnitureReleasePopup* popup = HideoutFurnitureReleasePopup::createFromCcb();
    if (!popup) {
        if (_characterController) _characterController->resume();
        return;
    }
    popup->callbackOnClose = [this] { displayFurnitureReleasePopup(); };
    addChild(popup, kPopupZOrder);
    playSE("13013");
    popup->open();
}

void HideoutLayer::displayDearnessFountainFullPopup() {
    // Only the stored points are compared, without the simulated ones. With a limit of 100, a
    // store of 99 shows nothing and 100 opens the notice.
    if (HideoutWork::getDearnessFountainPoint() < HideoutWork::getDearnessFountainLimit()) return;
    HideoutDearnessFountainFullPopup* popup = HideoutDearnessFountainFullPopup::createFromCcb();
    if (!popup) return;
    // The room is taken over only after the popup was made, so a failed creation leaves it usable.
    // Closing first turns the camera to the fountain, and the interface and the prince come back
    // when that move ends.
    setUIVisible(false);
    if (_characterController) _characterController->suspend();
    popup->callbackOnClose = [this] {
        focusDearnessFountain([this] {
            showInterfaceAgain();
            if (_characterController) _characterController->resume();
        });
    };
    addChild(popup, kPopupZOrder);
    popup->open();
}

void HideoutLayer::displayReleasedFurnitureListPopup() {
    // The fountain notice comes after the list in every case: at once when there is nothing new or
    // the popup cannot be made, otherwise when the list closes.
    if (HideoutWork::getNewReleasedFurnitureList().empty()) {
        displayDearnessFountainFullPopup();
        return;
    }
    HideoutReleasedFurnitureListPopup* popup = HideoutReleasedFurnitureListPopup::createFromCcb();
    if (!popup) {
        displayDearnessFountainFullPopup();
        return;
    }
    setUIVisible(false);
    if (_characterController) _characterController->suspend();
    popup->callbackOnClose = [this] {
        // The room is given back before the fountain notice is tried, because that method returns
        // at once when the fountain is not full. If it does open, it hides the interface and
        // suspends the prince again itself.
        showInterfaceAgain();
        if (_characterController) _characterController->resume();
        displayDearnessFountainFullPopup();
    };
    addChild(popup, kPopupZOrder);
    popup->open();
}

// --- tutorials ---

bool HideoutLayer::startSectionTutorial(int id, const std::function<void()>& play) {
    // The id is stored before anything else, since playing, finishing and the fountain all go by
    // it. A section not yet started locks the room and sends its start, and play is not called
    // here. One already started plays right away. In both cases the result is true: a tutorial has
    // taken over.
    _sectionTutorialId = id;
    if (ConfigTutorialState::getInstance()->notStartedSectionTutorial(static_cast<TutorialId>(id))) {
        lockControl(true);
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(id, this);
    } else {
        play();
    }
    return true;
}

bool HideoutLayer::tryPlayTutorial() {
    // False tells the caller that no first-visit section is left, so the room can go on with its
    // other flows.
    if (HideoutTutorialWork::isFinishedTutorialAtFirstTransition()) return false;
    return startSectionTutorial(HideoutTutorialWork::getTutorialIdAtFirstTransition(),
                                [this] { playTutorial(); });
}

// A section the tutorial table does not hold is never started: its start request would go
// unsent and leave the room locked.
bool HideoutLayer::tryPlayClothesTutorial() {
    if (!MTutorialDao::isById(kClothesTutorialId) ||
        ConfigTutorialState::getInstance()->isSectionTutorialFinished(kClothesTutorialId) ||
        !HideoutWork::hasAnyClothesGroup())
        return false;
    // Getting here takes three things: the section is in the table, it is not finished yet, and
    // there is at least one clothes group to show. The date section below has the same form, with
    // dates being open as its third condition.
    return startSectionTutorial(kClothesTutorialId, [this] { displayClothesHowToPopup(); });
}

bool HideoutLayer::tryPlayDateTutorial() {
    if (!MTutorialDao::isById(kDateTutorialId) ||
        ConfigTutorialState::getInstance()->isSectionTutorialFinished(kDateTutorialId) ||
        !HideoutWork::openedDate())
        return false;
    return startSectionTutorial(kDateTutorialId, [this] { displayDateHowToPopup(); });
}

void HideoutLayer::playTutorial() {
    // Three sections are explained by how-to popups; the rest use the message overlay set up
    // below. The clothes and date cases go back through their own checks, and a section that has
    // been started by then opens its popup and does not send another start.
    switch (_sectionTutorialId) {
    case kHowToTutorialId:
        displayHowToPlayPopup();
        return;
    case kClothesTutorialId:
        tryPlayClothesTutorial();
        return;
    case kDateTutorialId:
        tryPlayDateTutorial();
        return;
    default:
        break;
    }
    // An overlay left from an earlier section is taken away first, so two never lie over the room
    // together. The callbacks are set before initializeSectionParts(), so they are in place for
    // whatever it reports.
    if (_tutorialMessage) _tutorialMessage->removeFromParent();
    _tutorialMessage = TutorialMessageParts::createMsgParts();
    if (!_tutorialMessage) return;
    _tutorialMessage->setWindowVisible(false);
    _tutorialMessage->setWaitManager(this);
    addChild(_tutorialMessage, kTutorialZOrder);
    _tutorialMessage->setCallbackSectionInitialError([this](TutorialMessageParts* parts) {
        if (parts) parts->removeFromParent();
        // The pointer is cleared only if it still refers to the overlay that failed. By then a
        // newer one may have taken its place, and that must be kept.
        if (_tutorialMessage == parts) _tutorialMessage = nullptr;
    });
    _tutorialMessage->setCallbackSetNextMessage([](TutorialMessageParts* parts) {
        if (parts) parts->setNextStoryImage();
    });
    _tutorialMessage->setCallbackMessageFinish(
        [this](TutorialMessageParts* parts) { onTutorialMessageFinished(parts); });
    _tutorialMessage->initializeSectionParts(this, _sectionTutorialId);
}

void HideoutLayer::onTutorialMessageFinished(TutorialMessageParts* parts) {
    if (parts) {
        parts->setWindowVisible(false);
        // Dropping the callback keeps this method from running a second time for the same overlay.
        // The overlay itself stays, because the fountain section still needs it for the arrow.
        parts->setCallbackMessageFinish(nullptr);
    }
    switch (_sectionTutorialId) {
    case 144:
        changeScene(SCENE_HIDEOUT_PRINCE_SELECT);
        break;
    case 145:
        displayLifeTimePopup();
        break;
    case 146: {
        HideoutImageFurnitureViewController* fountain = _content ? _content->getDearnessFountain() : nullptr;
        HideoutCharacterView* view = _characterController ? _characterController->getView() : nullptr;
        // The id is copied because the camera moves and the pause take time, and
        // _sectionTutorialId may have changed by the end. The finish must name the section that
        // started the move.
        const int id = _sectionTutorialId;
        auto finish = [this, id] {
            ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(id, this);
        };
        // Without a prince or a scroll view the camera move never ends, so the section would
        // stay open with the back key dead: it finishes at once, as without a fountain.
        if (!fountain || !view || !_scrollView) {
            finish();
            break;
        }
        // The camera shows the prince first, rests for half a second and then moves to the
        // fountain; the section is reported as finished only after that. The room is locked on
        // arrival, so that no tap breaks into the second half.
        scrollToTargetAndScaleObject(view, 1.0f, princeFocusAnchor(0.9f), kMinZoom, [this, finish] {
            lockControl(true);
            runAction(engine::Sequence::create(
                engine::DelayTime::create(0.5f),
                engine::CallFunc::create([this, finish] { focusDearnessFountain(finish); }), nullptr));
        });
        break;
    }
    case kFountainTutorialId: {
        HideoutImageFurnitureViewController* fountain = _content ? _content->getDearnessFountain() : nullptr;
        // Without the overlay or the scroll view there is nothing to point the arrow from;
        // the fountain runs at once, as without a fountain, so the section still finishes.
        if (!fountain || !parts || !_scrollView) {
            pressedDearnessFountain();
            break;
        }
        parts->createGuideArrow();
        // The box is in the room's own units, so it is multiplied by the zoom to get its size on
        // screen. A fountain 200 wide at zoom 0.5 covers 100.
        const engine::Size size = fountain->getViewBoundingBox().size * _scrollView->getZoomScale();
        const engine::Vec2 viewAnchor = fountain->getViewAnchorPoint();
        const engine::Vec2 anchor = fountain->convertToWorldSpace(
            engine::Vec2(fountain->getAnchorPoint().x * fountain->getContentSize().width,
                         fountain->getAnchorPoint().y * fountain->getContentSize().height));
        // Steps back from the anchor's screen position to the lower left corner. With the anchor
        // at x 300, a width of 100 and a view anchor of 0.5, the area runs from 250 to 350. It is
        // worked out once, so it fits only while the camera stays still.
        const engine::Rect target(anchor.x - size.width * viewAnchor.x, anchor.y - size.height * viewAnchor.y,
                                  size.width, size.height);
        parts->setArrowAdjustPosition(target, 0, 0);
        // Earlier areas are dropped first, leaving the fountain as the only place where the
        // overlay accepts a tap.
        parts->clearTouchEnableArea();
        parts->setTouchEnableArea(target, true);
        // A tap on the fountain is the overlay's: it goes, and the fountain's call finishes
        // the section.
        parts->setCallbackTouchBegan([](engine::Touch*, engine::Event*) { return true; });
        parts->setCallbackTouchEnded([this, parts](engine::Touch*, engine::Event*) {
            // A tap the room cannot take yet leaves the arrow up for the next one, rather
            // than hide it with nothing begun.
            if (!_isControlEnabled) return;
            parts->setVisible(false);
            parts->setTouchesEnabled(false);
            // pressedDearnessFountain() skips its points test in this section, so the tap sends
            // the request even when there is nothing to draw.
            pressedDearnessFountain();
        });
        break;
    }
    default:
        break;
    }
}

// Shared by the three how-to sections. With no pages for the group or no popup, the interface
// comes back and the section is not reported as finished, so it remains to be played.
void HideoutLayer::displayHowToPopup(int groupId, int sectionId, bool lock) {
    setUIVisible(false);
    const auto pages = HowToPlayPopup::getHowToInformationList(groupId);
    HowToPlayPopup* popup = pages.empty() ? nullptr : HowToPlayPopup::createPopup();
    if (!popup) {
        showInterfaceAgain();
        return;
    }
    if (lock) lockControl(true);
    popup->setHowToList(pages);
    popup->setDispData(0);
    popup->setCallBackOnOk([popup] { popup->close(); });
    // The finish hangs on the popup leaving the screen and not on its OK button, so any way of
    // closing it counts. The ids are compared first: opened outside its own section, the popup
    // reports nothing and only gives the interface back.
    popup->setOnExitCallback([this, sectionId] {
        if (_sectionTutorialId == sectionId) {
            lockControl(true);
            ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(sectionId, this);
        }
        showInterfaceAgain();
    });
    addChild(popup, kPopupZOrder);
    popup->openPopup(0);
}

void HideoutLayer::displayHowToPlayPopup() {
    displayHowToPopup(HideoutConfigWork::getHowToInfoGroupId(), kHowToTutorialId, false);
}

void HideoutLayer::displayClothesHowToPopup() {
    displayHowToPopup(HideoutConfigWork::getClothesHowToInfoGroupId(), kClothesTutorialId, true);
}

void HideoutLayer::displayDateHowToPopup() {
    displayHowToPopup(HideoutConfigWork::getDateHowToInfoGroupId(), kDateTutorialId, true);
}

void HideoutLayer::displayLifeTimePopup() {
    HideoutLifeTimePopup* popup = HideoutLifeTimePopup::createFromCcb();
    if (!popup) return;
    // Only after the times were saved.
    popup->callbackOnClose = [this] {
        // The room is locked before the finish is sent, so nothing else can be started between the
        // popup's close and the answer.
        lockControl(true);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(_sectionTutorialId, this);
    };
    addChild(popup, kPopupZOrder);
    popup->open();
}

void HideoutLayer::displayLifeTimeSelectedPopup() {
    HideoutLifeTimeSelectedPopup* popup = HideoutLifeTimeSelectedPopup::createFromCcb();
    if (!popup) return;
    popup->callbackOnClose = [this] {
        // The interface returns before the tutorial is tried. If no section is left the room is
        // then ready for use, and if one starts it takes the room over again.
        showInterfaceAgain();
        tryPlayTutorial();
    };
    addChild(popup, kPopupZOrder);
    popup->open();
}

// --- dates ---

void HideoutLayer::disableDateButton() {
    // The whole node is hidden, so the button is gone and not merely greyed out.
    setNodeVisible("_dateNode", false);
}

void HideoutLayer::pressedDate(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != PartsBase::kTouchUpInside || !_isControlEnabled) return;
    playSE("11001");
    // Before dates are open, the button only explains this in a popup. The interface was not
    // hidden for it, so closing the popup has nothing to give back.
    if (HideoutWork::openedDate()) {
        changeScene(SCENE_HIDEOUT_DATE_TOP);
        return;
    }
    displayLockDatePopup();
}

void HideoutLayer::displayLockDatePopup() {
    viewSingleButtonPopup(text("03149"), "OK", engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                          }),
                          "");
}

void HideoutLayer::displayDateAskPopup() {
    HideoutDateAskLayer* layer = HideoutDateAskLayer::createFromCcb();
    if (!layer) return;
    if (_characterController) _characterController->hide();
    layer->cancelCallback = [this] {
        // Declining shows the prince and sets him idling again, then marks the ask as over with
        // dateAskEnd(). The accepted path below marks it on the controller and stores the
        // reservation.
        showInterfaceAgain();
        if (_characterController) {
            _characterController->show();
            _characterController->startFreeActionIdle();
        }
        HideoutWork::dateAskEnd();
    };
    // Run by the ask itself, so it is there; its answer holds it until the ask is removed.
    layer->dateAskCallback = [this, layer] {
        HideoutApiRequest* request = HideoutApiRequest::create(
            HideoutApiRequest::ApiType::DateReserve, HideoutApiRequest::LoadingType::Dim,
            HideoutApiRequestParameterFactory::createDateReserve());
        if (!request) {
            // No request could be made, so the layer stays open and takes input again for another
            // try.
            layer->enableInputAgain();
            return;
        }
        request->addTargetScene(this);
        // The reply may come after the layer has left the scene, so the callback holds a counted
        // reference. It ends together with the callback and forms no ring, since the request holds
        // it and not the layer.
        request->successCallback = [this, ask = engine::RefPtr<HideoutDateAskLayer>(layer)] {
            ask->removeFromParent();
            if (_characterController) {
                _characterController->show();
                _characterController->setDateAskEnd();
            }
            HideoutWork::setDateReserveFlg(true);
            // The reservation is already stored when this popup opens. The interface and the
            // prince's next action wait for OK, so he does not move about behind the message.
            viewSingleButtonPopup(text("03154"), "OK", engine::CallFunc::create([this] {
                                      hidePopup(false);
                                      showInterfaceAgain();
                                      if (_characterController) _characterController->startAction();
                                      playSE("17047");
                                  }),
                                  "DatePromisedPopup");
        };
        request->sendRequest();
    };
    addChild(layer);
}

void HideoutLayer::displayDateInvitePopup(bool fromSetup) {
    // Remembers whether the furniture list is still owed. It is shown at the end of this method
    // when no invitation opens, or else after the notice about today's date has been closed.
    _showReleasedFurnitureList = fromSetup;
    // Every condition must hold. While a good morning is still due the invitation waits, and the
    // greeting calls this method again when it finishes. Despite its name,
    // displayedDateInvitePopup() has to be true for the invitation to appear.
    const bool due = !HideoutWork::canGoodMorning() && HideoutWork::openedDate() &&
                     !HideoutWork::isSleeping() && HideoutWork::getDateTodayFlg() &&
                     HideoutWork::equalsCurrentPrinceAndDatePrince() &&
                     HideoutWork::displayedDateInvitePopup();
    if (due) {
        HideoutDateInviteLayer* layer = HideoutDateInviteLayer::createFromCcb();
        if (!layer) return;
        // Without a prince there is nobody to invite, so the flow drops through to the furniture
        // list.
        if (_characterController) {
            HideoutWork::saveDateInviteLastDate();
            _characterController->hide();
            _characterController->suspend();
            lockControl(true);
            setUIVisible(false);
            // The prince is visible again at once but stays suspended, and the interface stays
            // hidden, until the notice opened here is closed with OK.
            layer->cancelCallback = [this] {
                if (_characterController) _characterController->show();
                displayHowToDateTodayPopup();
                unlockControl();
            };
            layer->dateInviteCallback = [this] {
                const std::string characterId = HideoutApiResponseManager::getInstance()->dateReservePrince;
                if (needDateWarningPopup(characterId)) {
                    // The lock is released so that the warning can be answered. Without a warning,
                    // startDate() runs under the lock and releases it itself.
                    unlockControl();
                    displayDateWarningPopup(characterId, [this] { startDate(); });
                    return;
                }
                startDate();
            };
            addChild(layer);
            return;
        }
    }
    if (_showReleasedFurnitureList) {
        displayReleasedFurnitureListPopup();
        _showReleasedFurnitureList = false;
    }
}

bool HideoutLayer::needDateWarningPopup(const std::string& characterId) const {
    return hideoutdate::needsWarning(characterId);
}

void HideoutLayer::displayDateWarningPopup(const std::string& characterId, std::function<void()> start) {
    // Backing off shows the prince again and tells when the date can be had.
    hideoutdate::showWarning(this, characterId,
                             {"03171", "03172",
                              [this] {
                                  if (_characterController) _characterController->show();
                                  displayHowToDateTodayPopup();
                              },
                              "displayDateWarningPopupName"},
                             std::move(start));
}

void HideoutLayer::startDate() {
    // One start at a time: a second tap while the call runs sends nothing.
    if (_isDateStarting) return;
    HideoutApiRequest* request = HideoutApiRequest::create(
        HideoutApiRequest::ApiType::DatePlayStart, HideoutApiRequest::LoadingType::Dim,
        HideoutApiRequestParameterFactory::createDatePlayStart(0));
    if (!request) {
        unlockControl();
        return;
    }
    // Set only after the request was made, so a failed creation can be followed by another try.
    _isDateStarting = true;
    request->addTargetScene(this);
    request->successCallback = [this] {
        _isDateStarting = false;
        PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
        changeSceneToScenario();
    };
    request->sendRequest();
    unlockControl();
}

void HideoutLayer::changeSceneToScenario() {
    if (!hasDateStatusRow()) {
        // Nothing to open: the room comes back as it was before the invitation. Left as it
        // is, the music would stay stopped with nothing opened and the prince hidden and
        // suspended for the rest of the visit.
        HideoutWork::playHideoutBgm();
        if (_characterController) {
            _characterController->show();
            _characterController->resume();
        }
        showInterfaceAgain();
        unlockControl();
        return;
    }
    // Set before the scene change, so the story finds it when it starts. The resumed story of
    // status 0 below sets it too, while that of status 2 does not.
    ConfigScenario::getInstance()->whiteStartFlg = true;
    openStory(dateStatusRow().preDateStoryId);
}

void HideoutLayer::displayHowToDateTodayPopup() {
    viewSingleButtonPopup(text("03150"), "OK", engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              // Returns what the invitation took: first the interface, then the
                              // prince's movement. The furniture list, if still owed, comes after
                              // that because it hides the interface and suspends him again for
                              // itself.
                              showInterfaceAgain();
                              if (_characterController) _characterController->resume();
                              if (_showReleasedFurnitureList) {
                                  displayReleasedFurnitureListPopup();
                                  _showReleasedFurnitureList = false;
                              }
                          }),
                          "HowToDateTodayPopupName");
}

void HideoutLayer::displayDateResumeConfirmPopup() {
    if (!hasDateStatusRow()) {
        // Marked as resolved before setupScene(), so that the build can tell the question of the
        // unfinished date is settled and need not ask again.
        _isDateResolved = true;
        setupScene();
        return;
    }
    setUIVisible(false);
    viewDoubleButtonPopup(text("03173"), text("03171"), engine::CallFunc::create([this] {
                              playSE("11002");
                              hidePopup(false);
                              // Declining does not cancel the date yet; it leads to a second
                              // question. Its own left button comes back here, so the two popups
                              // alternate until the player resumes the date or confirms the
                              // cancel.
                              displayDateCancelConfirmPopup();
                          }),
                          text("03172"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              // The row is read when the player accepts and not when the popup
                              // opens, so the status that holds at the tap decides where to go.
                              const TAccountDateStatus row = dateStatusRow();
                              // Status 0 opens the story before the date, with the music stopped;
                              // 1 goes to the date quest; 2 opens the story of the date itself.
                              switch (row.dateStatus) {
                              case 0:
                                  PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
                                  ConfigScenario::getInstance()->whiteStartFlg = true;
                                  openStory(row.preDateStoryId);
                                  break;
                              case 1:
                                  changeScene(SCENE_DATE_QUEST);
                                  break;
                              case 2:
                                  openStory(row.dateStoryId);
                                  break;
                              default:
                                  // Nothing to resume: the room is built after all.
                                  _isDateResolved = true;
                                  setupScene();
                                  break;
                              }
                          }),
                          "DateResumeConfirmPopupName");
}

void HideoutLayer::displayDateCancelConfirmPopup() {
    viewDoubleButtonPopup(text("03176"), text("03171"), engine::CallFunc::create([this] {
                              playSE("11002");
                              hidePopup(false);
                              displayDateResumeConfirmPopup();
                          }),
                          text("03172"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              HideoutApiRequest* request =
                                  HideoutApiRequest::create(HideoutApiRequest::ApiType::DatePlayCancel,
                                                            HideoutApiRequest::LoadingType::Dim, {});
                              if (!request) return;
                              request->addTargetScene(this);
                              // The room is built only after the cancel went through. Until then
                              // the date counts as unresolved and the interface stays hidden.
                              request->successCallback = [this] {
                                  _isDateResolved = true;
                                  setupScene();
                              };
                              request->sendRequest();
                          }),
                          "DateCancelConfirmPopupName");
}
