// The room's flows: the balloon over the prince, greetings and sleep, presents, dates,
// dream giving and the fountain, walks, music and clothes. Each starts by locking the room
// or hiding its interface and ends by giving them back or handing over.
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutContent.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPresentAnimationLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PinchScrollView.h"
#include "Classes/pelmora/parts/hideout/HideoutBadgeWork.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterController.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterView.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/actions/ActionInstant.h"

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
    setUIVisible(false);
    HideoutCharacterView* view = _characterController ? _characterController->getView() : nullptr;
    if (!view || !_scrollView) return;
    const float height = _scrollView->getViewSize().height;
    const engine::Vec2 anchor(0.5f, 0.5f - view->getCharacterRect().size.height * 0.9f * 0.5f / height);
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

void HideoutLayer::displayGoodMorningPopup() {
    // waits for HideoutGreetingLayer: the good-morning greeting (type 1) and its "goodMorning" call,
    // then the interface, the prince's idle and the date invitation (false).
    showInterfaceAgain();
}

void HideoutLayer::displayGoodNightPopup() {
    // waits for HideoutGreetingLayer: the good-night greeting (type 2), its warning when a date is
    // promised today, and the fade into the night room.
    showInterfaceAgain();
    if (_characterController) _characterController->startFreeActionIdle();
}

void HideoutLayer::displayWakeupPopup() {
    // waits for HideoutWakeUpLayer: the wake-up screen from the bed and its "goodMorning" call.
    showInterfaceAgain();
}

// --- presents, gifts, walks, music and clothes ---

void HideoutLayer::displayPresentPopup() {
    auto restore = [this] {
        showInterfaceAgain();
        if (_characterController) {
            _characterController->show();
            _characterController->startFreeActionIdle();
        }
    };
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
        layer->finishCallback = restore;
        addChild(layer);
    };
    request->sendRequest();
}

void HideoutLayer::pressedGift(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != PartsBase::kTouchUpInside || !_isControlEnabled) return;
    playSE("11001");
    changeScene(SCENE_HIDEOUT_GIFT);
}

void HideoutLayer::pressedTakeWalk(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != PartsBase::kTouchUpInside || !_isControlEnabled || !_characterController) return;
    if (_characterController->getModel()->getState() == HideoutCharacterState::TAP) return;
    playSE("11001");
    // waits for HideoutTakeWalkLayer: the walk invitation and its key quest.
}

void HideoutLayer::pressedRecordPlayer() {
    // waits for HideoutRecordPlayerPopup: the room music chooser.
}

void HideoutLayer::pressedCloset() {
    // waits for HideoutClothesSelectPopup: the clothes chooser and its "princeClothes" call.
}

// --- dream giving and the fountain ---

void HideoutLayer::pressedGiveDream(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != PartsBase::kTouchUpInside || !_isControlEnabled) return;
    // waits for HideoutGiveDreamPopup: the dream popup, its "send" call and the level-up chain.
}

void HideoutLayer::pressedDearnessFountain() {
    // waits for HideoutGetDreamPopup: the fountain's "getPoint" call and the points taken.
}

void HideoutLayer::displayReleasedFurnitureListPopup() {
    // waits for HideoutReleasedFurnitureListPopup: the furniture released since the last visit.
}

// --- tutorials ---

bool HideoutLayer::tryPlayTutorial() {
    return false;
}

bool HideoutLayer::tryPlayClothesTutorial() {
    return false;
}

bool HideoutLayer::tryPlayDateTutorial() {
    return false;
}

void HideoutLayer::playTutorial() {}

// --- dates ---

void HideoutLayer::disableDateButton() {
    setNodeVisible("_dateNode", false);
}

void HideoutLayer::pressedDate(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (event != PartsBase::kTouchUpInside || !_isControlEnabled) return;
    playSE("11001");
    if (HideoutWork::openedDate()) {
        lockControl(true);
        changeScene(SCENE_HIDEOUT_DATE_TOP);
        return;
    }
    viewSingleButtonPopup(text("03149"), "OK", engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                          }),
                          "");
}

void HideoutLayer::displayDateAskPopup() {
    // waits for HideoutDateAskLayer: the prince's date ask, its "reserve" call and the promise.
    showInterfaceAgain();
    if (_characterController) _characterController->startFreeActionIdle();
}

void HideoutLayer::displayDateInvitePopup(bool fromSetup) {
    _showReleasedFurnitureList = fromSetup;
    const bool due = !HideoutWork::canGoodMorning() && HideoutWork::openedDate() &&
                     !HideoutWork::isSleeping() && HideoutWork::getDateTodayFlg() &&
                     HideoutWork::equalsCurrentPrinceAndDatePrince() &&
                     HideoutWork::displayedDateInvitePopup();
    if (due) {
        // waits for HideoutDateInviteLayer: the invitation to the promised date and its start.
    }
    if (_showReleasedFurnitureList) {
        displayReleasedFurnitureListPopup();
        _showReleasedFurnitureList = false;
    }
}

void HideoutLayer::displayHowToDateTodayPopup() {
    viewSingleButtonPopup(text("03150"), "OK", engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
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
        _isDateResolved = true;
        setupScene();
        return;
    }
    setUIVisible(false);
    viewDoubleButtonPopup(text("03173"), text("03171"), engine::CallFunc::create([this] {
                              playSE("11002");
                              hidePopup(false);
                              displayDateCancelConfirmPopup();
                          }),
                          text("03172"), engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                              const TAccountDateStatus row = dateStatusRow();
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
                              request->successCallback = [this] {
                                  _isDateResolved = true;
                                  setupScene();
                              };
                              request->sendRequest();
                          }),
                          "DateCancelConfirmPopupName");
}
