/*
 * Fills the date menu in two passes: onNodeLoaded draws what is already at hand behind a black
 * cover, then the DateTop reply refreshes the bonus and buttons and lifts it. The view methods
 * read their data from the HideoutApiResponseManager singleton, not from the request. The promised
 * date and the invitation both end in startDate, with a time-of-day warning before it where the
 * prince has such a condition. _isStarting lets one start through at a time; success leads to the
 * pre-date story, and a connection error gives the menu back.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateTopLayer.h"

#include <algorithm>
#include <cstring>

#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiftBonusGauge.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDatePushNotificationSettingPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDateReservePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDateStartConfirmPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftBonusPopup.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateWarning.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutConfigWork.h"
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {

std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

} // namespace

HideoutDateTopLayer* HideoutDateTopLayer::create() {
    return engine::createAutoreleased<HideoutDateTopLayer>();
}

HideoutDateTopLayer* HideoutDateTopLayer::createFromCcb() {
    return screenlayout::ownLayout<HideoutDateTopLayer>("HideoutDateTopLayer");
}

engine::SEL_CCControlHandler HideoutDateTopLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    // The names have to equal the selector strings the layout asks for, trailing colon included,
    // so renaming one here means changing the layout too.
    static constexpr handlertable::Button<HideoutDateTopLayer> kButtons[] = {
        {"pressedGoToDate:", &HideoutDateTopLayer::pressedGoToDate},
        {"pressedHistory:", &HideoutDateTopLayer::pressedHistory},
        {"pressedInformation:", &HideoutDateTopLayer::pressedInformation},
        {"pressedInvite:", &HideoutDateTopLayer::pressedInvite},
        {"pressedNotification:", &HideoutDateTopLayer::pressedNotification},
        {"pressedReceive:", &HideoutDateTopLayer::pressedReceive},
    };
    // The handlers are members of this class, so a selector aimed at another target gets null.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HideoutDateTopLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    sendDateTop(true);
    // A start with a date item spends it: after its lost reply the server's counts are read
    // again, the menu's own date item with them, so the invitation offers what is left.
    if (!_paidReload) _paidReload = std::make_unique<PaidBalanceReload>();
    // The reload passes false: it refreshes the bonus and the buttons without hiding the loading
    // cover a second time.
    _paidReload->listen(this, {HideoutApiRequest::toTag(HideoutApiRequest::ApiType::DatePlayStart)}, true,
                        [this] { sendDateTop(false); });
    HideoutWork::updateBackgroundMenuType(getObjectAs<engine::Sprite>("_background"),
                                          "images/backgrounds/bgh_menu_%s.jpg");
    setupCaption(HideoutCaption::RightButtonType::None, text("03160"));
    // The format must be read before updateBonusView writes the finished sentence into the same
    // label; read later, its placeholders would be gone.
    if (auto* describe = getObjectAs<engine::Label>("_bonusDescribeLabel"))
        bonusDescribeFormat = describe->getString();
    // Draws the figures left by an earlier reply, if there are any; the DateTop reply draws them
    // again.
    updateBonusView();
    setImg("_iconSprite",
           PelmoraResourceUtil::getCardImagePath(HideoutWork::getCurrentCharacterMaster().cardId, 1));
    setText("_nameLabel", HideoutWork::getCurrentCharacterName());
    setText("_levelLabel", PelmoraFormat::format("%d", HideoutWork::getCurrentCharacterDearnessLevel()));
    bindTriggerToCharacter();
}

HideoutDateTopLayer::HideoutDateTopLayer() = default;
HideoutDateTopLayer::~HideoutDateTopLayer() {
    forgetCaption();
}

// Sends a request without parameters; on success the three view methods read the new data back
// from the response manager.
void HideoutDateTopLayer::sendDateTop(bool first) {
    HideoutApiRequest* request = HideoutApiRequest::create(HideoutApiRequest::ApiType::DateTop,
                                                           HideoutApiRequest::LoadingType::None, {});
    if (!request) return;
    request->addTargetScene(this);
    request->successCallback = [this, first] {
        updateBonusView();
        setupInviteDateButton();
        setupGoToDateButton();
        if (first) hideLoadingLayer(0.2f, 0.2f);
    };
    request->sendRequest();
}

// Redraws the whole bonus area from the last reply. Without bonus info it returns before touching
// a node, so the area keeps the look it had.
void HideoutDateTopLayer::updateBonusView() {
    HideoutApiResponseManager* replies = HideoutApiResponseManager::getInstance();
    const std::shared_ptr<HideoutRewardDto>& info = replies->dateBonusInfo;
    if (!info) return;
    setImg("_itemSprite", PelmoraResourceUtil::getObjectImagePath(
                              static_cast<GameObjectType>(info->objectType), info->objectId));
    const int d = replies->dateBonusDenominator;
    // Kept against a hostile reply: with a negative goal every count is "due", so the receive
    // button would offer a bonus not earned; a negative count would draw the gauge past its end.
    if (d <= 0) return;
    const int n = std::max(0, replies->dateBonusNumerator);
    // With 23 of 10 the bonus is due, the progress reads "23/10" and the badge gets 23 / 10 = 2,
    // the number of full goals reached. With 7 of 10 the clear mark, the badge and the button are
    // all off.
    const bool due = n >= d;
    // The arguments are goal, name, count, while the gift screen passes goal, count, name, so the
    // two layout texts cannot be swapped.
    setText("_bonusDescribeLabel",
            PelmoraFormat::format(bonusDescribeFormat, d,
                                  PelmoraResourceUtil::getObjectName(
                                      static_cast<GameObjectType>(info->objectType), info->objectId, false),
                                  info->rewardCount));
    setText("_bonusProgressLabel", PelmoraFormat::format("%d/%d", n, d));
    if (auto* gauge = getObjectAs<HideoutGiftBonusGauge>("_gauge")) {
        gauge->setPermyriad(HideoutGiftBonusGauge::bonusPermyriad(n, d));
        gauge->setIsMaximum(due);
    }
    setNodeVisible("_clearNode", due);
    if (auto* badge = getObjectAs<LabeledAttensionBadge>("_bonusBadge")) {
        badge->setVisible(due);
        // Integer division; d is at least 1 here because of the return above.
        badge->setLabelNumText(n / d, 99);
    }
    setBtnEnable("_receiveButton", due);
}

// Works by node names: "_goToDate" reaches "_goToDateButton" and "_goToDateLabel". The enable and
// white arguments are independent, so a button can look gray and still take taps.
void HideoutDateTopLayer::setupButtonEnable(const std::string& name, bool enable, bool white) {
    const engine::Color3B colour = white ? _color3BWhite : _color3BGray;
    setBtnEnableWithColor(name + "Button", enable, colour);
    setNodeColor(name + "Label", colour);
}

// The button is enabled whatever its colour, so a tap on a gray one still reaches pressedGoToDate,
// which makes its own checks. White needs both a date today and a reserved prince who can be
// selected.
void HideoutDateTopLayer::setupGoToDateButton() {
    HideoutApiResponseManager* replies = HideoutApiResponseManager::getInstance();
    const bool white =
        replies->dateTodayFlg && HideoutWork::isSelectableHideoutPrince(replies->dateReservePrince);
    setupButtonEnable("_goToDate", true, white);
    // The sprite is outside the Button and Label naming pair, so it is tinted separately to match
    // them.
    setNodeColor("_goToDateSprite", white ? _color3BWhite : _color3BGray);
}

// With no item, or a count of 0, the button turns gray but can still be tapped; pressedInvite then
// explains with notice 03162.
void HideoutDateTopLayer::setupInviteDateButton() {
    const std::shared_ptr<HideoutRewardDto>& item = HideoutApiResponseManager::getInstance()->dateItem;
    setupButtonEnable("_inviteDate", true, item && item->rewardCount > 0);
}

// Takes the key of a language text, not the text itself. The popup's one button plays its sound
// and closes it.
void HideoutDateTopLayer::singleNotice(const char* textId) {
    viewSingleButtonPopup(text(textId), "OK", engine::CallFunc::create([this] {
                              playSE("11001");
                              hidePopup(false);
                          }),
                          "");
}

// With a date today, isSleeping decides between notice 03165 and the confirmation popup. Without
// one, the notice is 03164 when a date is reserved for another time and 03163 when none is.
void HideoutDateTopLayer::pressedGoToDate(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isButtonTouchEnabled(event)) return;
    playSE("11001");
    if (HideoutWork::getDateTodayFlg()) {
        if (HideoutWork::isSleeping()) {
            singleNotice("03165");
            return;
        }
        HideoutDateStartConfirmPopup* popup = HideoutDateStartConfirmPopup::createFromCcb();
        if (!popup) return;
        // The reserved prince is read when this callback runs, not when the popup opens, so the
        // warning check uses the latest reply. The promised date passes 0 where the invitation
        // passes its item's id.
        popup->callbackOnClose = [this] {
            const std::string prince = HideoutApiResponseManager::getInstance()->dateReservePrince;
            if (needDateWarningPopup(prince))
                displayDateWarningPopup(prince, [this] { startDate(0); });
            else
                startDate(0);
        };
        addChild(popup, kPopupZOrder);
        popup->open();
        return;
    }
    singleNotice(HideoutWork::getDateReserveFlg() ? "03164" : "03163");
}

void HideoutDateTopLayer::pressedInvite(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isButtonTouchEnabled(event)) return;
    playSE("11001");
    // A copy of the shared pointer, not a reference: the item stays alive for this method even if
    // dateItem is replaced.
    const std::shared_ptr<HideoutRewardDto> item = HideoutApiResponseManager::getInstance()->dateItem;
    if (!item || item->rewardCount <= 0) {
        singleNotice("03162");
        return;
    }
    HideoutDateReservePopup* popup = HideoutDateReservePopup::createFromCcb();
    if (!popup) return;
    popup->setData(*item);
    // The callback captures the id by value, so a later reply that replaces dateItem cannot change
    // which item this decision starts with.
    const std::int64_t itemId = item->objectId;
    popup->_decisionCallback = [this, itemId] {
        // An empty id stands for the current hideout prince.
        if (needDateWarningPopup(""))
            displayDateWarningPopup("", [this, itemId] { startDate(itemId); });
        else
            startDate(itemId);
    };
    addChild(popup, kPopupZOrder);
    popup->open();
}

// The one place that sends DatePlayStart. A call that comes while a start is still unanswered is
// dropped without a message.
void HideoutDateTopLayer::startDate(std::int64_t dateItemId) {
    // The start spends a date item when it carries one: one start at a time, and the back key
    // and the buttons stay off until its answer.
    if (_isStarting) return;
    HideoutApiRequest* request = HideoutApiRequest::create(
        HideoutApiRequest::ApiType::DatePlayStart, HideoutApiRequest::LoadingType::Dim,
        HideoutApiRequestParameterFactory::createDatePlayStart(dateItemId));
    if (!request) return;
    // Set only once the request exists: if it could not be created, the guard stays open and the
    // menu stays usable.
    _isStarting = true;
    // Touch comes back through eventConnectionError when the start fails, or through
    // changeSceneToScenario when there is no story to open.
    setTouchEnabled(false);
    request->addTargetScene(this);
    request->successCallback = [this] {
        // The guard falls as soon as the answer is in, but touch is not turned on here: the player
        // should not press anything while the scene is about to change.
        _isStarting = false;
        lockForLeave([this] { setTouchEnabled(true); });
        PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
        changeSceneToScenario();
    };
    request->sendRequest();
}

// Unlocks only when a start is open and the failed path is the start's own, so an error from
// another request, such as DateTop, leaves the lock alone. The base handler runs in either case.
void HideoutDateTopLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (_isStarting && apiPath == HideoutApiRequest::toTag(HideoutApiRequest::ApiType::DatePlayStart)) {
        _isStarting = false;
        setTouchEnabled(true);
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// Finds the story through the account's date status row: its preDateStoryId becomes the storyId of
// the scenario scene.
void HideoutDateTopLayer::changeSceneToScenario() {
    const long long account = PlatformUtils::getAccountId<long long>();
    if (!TAccountDateStatusDao::isById(account)) {
        // Nothing to open: the screen is the player's again (its start guard waits for this);
        // the music stays stopped.
        setTouchEnabled(true);
        return;
    }
    // The flag lives on a singleton, so it outlasts this layer and can still be read after the
    // scene change.
    ConfigScenario::getInstance()->whiteStartFlg = true;
    // Nothing here deletes the parameter; the pointer is handed on with the SceneBuildInfo.
    auto* parameter = new ScenarioLayerParameter();
    parameter->storyId = TAccountDateStatusDao::selectById(account).preDateStoryId;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_PLAY_TOP, parameter));
}

// True means only that the prince has a condition, not that the present hour breaks it.
// showWarning decides that later and goes straight to the start when the hour fits.
bool HideoutDateTopLayer::needDateWarningPopup(const std::string& characterId) const {
    return hideoutdate::needsWarning(characterId);
}

void HideoutDateTopLayer::displayDateWarningPopup(const std::string& characterId,
                                                  std::function<void()> next) {
    // The first text is for backing out, the second for going ahead. The null means no extra
    // action on backing out: the warning closes and no date starts.
    hideoutdate::showWarning(this, characterId, {"03179", "03180", nullptr, ""}, std::move(next));
}

void HideoutDateTopLayer::pressedNotification(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isButtonTouchEnabled(event)) return;
    playSE("11001");
    HideoutDatePushNotificationSettingPopup* popup = HideoutDatePushNotificationSettingPopup::createFromCcb();
    if (!popup) return;
    // Closing the settings popup brings up a notice under its own popup name; singleNotice would
    // not do here, as it passes an empty one.
    popup->callbackOnClose = [this] {
        viewSingleButtonPopup(text("03161"), "OK", engine::CallFunc::create([this] {
                                  playSE("11001");
                                  hidePopup(false);
                              }),
                              "DateNotiChangePopup");
    };
    addChild(popup, kPopupZOrder);
    popup->open();
}

void HideoutDateTopLayer::pressedInformation(engine::Ref* sender, unsigned int event) {
    (void)sender;
    // Until the date feature is open a tap does nothing at all, not even play the sound, because
    // both checks come first.
    if (!isButtonTouchEnabled(event) || !HideoutWork::openedDate()) return;
    playSE("11001");
    openHowToPlay(HideoutConfigWork::getDateHowToInfoGroupId());
}

void HideoutDateTopLayer::pressedHistory(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isButtonTouchEnabled(event)) return;
    playSE("11001");
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_HIDEOUT_DATE_HISTORY, nullptr));
}

void HideoutDateTopLayer::pressedReceive(engine::Ref* sender, unsigned int event) {
    (void)sender;
    if (!isButtonTouchEnabled(event)) return;
    playSE("11001");
    HideoutApiRequest* request =
        HideoutApiRequest::create(HideoutApiRequest::ApiType::DateBonus, HideoutApiRequest::LoadingType::Dim,
                                  HideoutApiRequestParameterFactory::createDateBonus());
    if (!request) return;
    request->addTargetScene(this);
    // The popup shows dateBonusReward, while the view uses dateBonusInfo and the counts. Redrawing
    // turns the button off when the new count is below the goal and leaves it on when another
    // bonus is due.
    request->successCallback = [this] {
        displayBonusPopup();
        updateBonusView();
    };
    request->sendRequest();
}

void HideoutDateTopLayer::displayBonusPopup() {
    HideoutApiResponseManager* replies = HideoutApiResponseManager::getInstance();
    if (!replies->dateBonusReward) return;
    HideoutGiftBonusPopup* popup = HideoutGiftBonusPopup::createFromCcb();
    if (!popup) return;
    // Touch goes off only after the popup exists, because its callbackOnClose is what turns it on
    // again. Locking before the null check would leave the menu stuck if the popup could not be
    // created.
    setTouchEnabled(false);
    // A reference into the object that dateBonusReward holds, so it must not be used once that
    // pointer is cleared below.
    const HideoutRewardDto& reward = *replies->dateBonusReward;
    popup->setDataWithTitle("获得约会奖励！！", static_cast<GameObjectType>(reward.objectType),
                            reward.objectId, reward.rewardCount);
    popup->_isBackSoundOnCancel = true;
    popup->callbackOnClose = [this] { setTouchEnabled(true); };
    addChild(popup, kPopupZOrder);
    playSE("13013");
    popup->open();
    // Shown once per reward.
    replies->dateBonusReward = nullptr;
}

// Goes back one step per press: an open popup first, then the how-to pages, then the scene. The
// early returns keep one press from closing a popup and leaving the menu together.
void HideoutDateTopLayer::pressedBack(HideoutCaption* caption) {
    (void)caption;
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        playSE("11002");
        hidePopup(false);
        return;
    }
    // The how-to pages are found by node name; under another name, the back button would leave the
    // scene instead of closing them.
    if (getChildByName("HowToPlayPopup")) {
        playSE("11002");
        closeHowToPlay();
        return;
    }
    playSE("11002");
    leaveToPreviousScene();
}
