/*
 * Shows the current prince's gifts in pages, with totals of what the player owns and a bonus to
 * claim once a count is reached. onNodeLoaded builds the gift list first; the pages and counters
 * come from it, while the bonus view reads the response manager. A tap on an item opens its
 * details, and the receive button sends one claim at a time. Entering the screen may start a
 * tutorial, which locks touch until its finish reply or an error releases it.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutGiftLayer.h"

#include <algorithm>
#include <cstring>

#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiftBonusGauge.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiftPage.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftBonusPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftDetailPopup.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/PageController.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutWidget.h"

namespace {

// The master row, the tutorial state and both requests are looked up with this one id, so they
// have to agree on it.
constexpr int kTutorialId = 149;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

} // namespace

HideoutGiftLayer* HideoutGiftLayer::create() {
    return engine::createAutoreleased<HideoutGiftLayer>();
}

HideoutGiftLayer* HideoutGiftLayer::createFromCcb() {
    return screenlayout::ownLayout<HideoutGiftLayer>("HideoutGiftLayer");
}

engine::SEL_CCControlHandler HideoutGiftLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<HideoutGiftLayer> kButtons[] = {
        {"pressedReceive:", &HideoutGiftLayer::pressedReceive},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// The delegate is cleared only while it is still this layer, so a screen that has since registered
// itself keeps its replies.
HideoutGiftLayer::~HideoutGiftLayer() {
    forgetCaption();
    // A tutorial reply after the screen is gone must not reach it.
    if (ConfigSectionTutorial::getInstance()->getDelegate() == this)
        ConfigSectionTutorial::getInstance()->setDelegate(nullptr);
}

void HideoutGiftLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    setupCaption(HideoutCaption::RightButtonType::None,
                 CCINIParserManager::getInstance()->getCNLang("03049"));
    setText("_nameLabel", HideoutWork::getCurrentCharacterName());
    // The list must exist before the page view and the counters, which take their numbers from it.
    createDataListOrigin();
    setupPageView();
    setupPageButtons();
    int kinds = 0;
    long total = 0;
    // Owned counts of 3, 0 and 2 give 2 kinds and a total of 5; a count of -1 would add to
    // neither.
    for (const auto& gift : dataList) {
        if (gift->hasCount > 0) ++kinds;
        total += std::max(0, gift->hasCount); // a negative count from a reply would lower the total
    }
    const int listed = static_cast<int>(dataList.size());
    setText("_kindNumeratorLabel", PelmoraFormat::format("%d", kinds));
    // Green when each listed gift is owned at least once. An empty list also counts as complete,
    // with 0 of 0.
    setTextColor("_kindNumeratorLabel", kinds == listed ? _color3BGreen : _color3BWhite);
    setText("_kindDenominatorLabel", PelmoraFormat::format("%d", listed));
    setText("_countLabel", PartsBaseReader::longToStringWithComma(total, false));
    // Kept before updateBonusView replaces the label's placeholders with the finished sentence.
    if (auto* describe = getObjectAs<engine::Label>("_bonusDescribeLabel"))
        bonusFormat = describe->getString();
    updateBonusView();
    // Loading the screen is enough to clear the new-gift flag; no gift has to be tapped.
    HideoutWork::saveNewGiftReceivedFlag(false);
}

// The tutorial is tried on each entry: a finished one returns early, and playTutorial refuses a
// second overlay.
void HideoutGiftLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    tryPlayTutorial();
}

// A finished tutorial does nothing. One not yet started sends the start request, whose reply calls
// playTutorial; one started earlier but not finished plays at once, without a new start request.
void HideoutGiftLayer::tryPlayTutorial() {
    const auto id = static_cast<TutorialId>(kTutorialId);
    // Without its master row the tutorial never starts: the screen must not stay locked.
    if (!MTutorialDao::isById(kTutorialId) ||
        ConfigTutorialState::getInstance()->isSectionTutorialFinished(id))
        return;
    // Locked before either path is taken. Each way out has to unlock again: the finish reply, a
    // failed start or finish, a missing overlay or a set-up error.
    setTouchEnabled(false);
    if (ConfigTutorialState::getInstance()->notStartedSectionTutorial(id))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(kTutorialId, this);
    else
        playTutorial();
}

void HideoutGiftLayer::playTutorial() {
    // The pointer doubles as the running flag, so the places that remove the overlay also set it
    // to null.
    if (tutorial) return;
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        // Without the overlay the screen stays usable.
        engine::log(engine::LogLevel::Error, "HideoutGiftLayer: the tutorial overlay cannot be read");
        setTouchEnabled(true);
        return;
    }
    parts->setWindowVisible(false);
    parts->setWaitManager(this);
    addChild(parts, kTutorialZOrder);
    tutorial = parts;
    parts->setCallbackSectionInitialError([this](TutorialMessageParts* shown) {
        shown->removeFromParent();
        if (tutorial == shown) tutorial = nullptr;
        // No finish comes after a set-up error: without this the screen stays locked for good.
        setTouchEnabled(true);
    });
    parts->setCallbackSetNextMessage([](TutorialMessageParts* shown) { shown->setNextStoryImage(); });
    // After the last message only the window disappears. The overlay and the touch lock stay until
    // the finish request answers, through tutorialExecFinishReply or tutorialFinishError.
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(kTutorialId, this);
    });
    // Comes after the callbacks are set, so an error raised during set-up finds its handler.
    parts->initializeSectionParts(this, kTutorialId);
}

void HideoutGiftLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    (void)request;
    // Only the tutorial's replies are listed; the bonus claim is handled by the successCallback
    // set in pressedReceive.
    static const replytable::Row<HideoutGiftLayer> kRows[] = {
        {ConfigSectionTutorial::kStartPath, &HideoutGiftLayer::playTutorial},
        {ConfigSectionTutorial::kFinishPath, &HideoutGiftLayer::tutorialExecFinishReply},
    };
    replytable::dispatch(*this, kRows, apiPath);
}

void HideoutGiftLayer::tutorialExecFinishReply() {
    if (tutorial) tutorial->removeFromParent();
    tutorial = nullptr;
    setTouchEnabled(true);
}

bool HideoutGiftLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

// Makes one record per gift row, in the order of the prince's gift list, and joins in the owned
// count. Clearing first keeps a second call from listing the gifts twice.
void HideoutGiftLayer::createDataListOrigin() {
    dataList.clear();
    const int level = HideoutWork::getCurrentCharacterDearnessLevel();
    for (const MHideoutPrincePresent& row : HideoutWork::getCurrentCharacterGiftList()) {
        auto data = std::make_shared<HideoutGiftPageItemData>();
        data->itemId = row.itemId;
        data->hasCount = HideoutWork::getGiftHasCount(row.itemId);
        data->needDearnessLevel = static_cast<std::int32_t>(row.needDearnessLevel);
        // The needed level itself is enough: a gift that needs 5 is released at dearness level 5,
        // but not at 4.
        data->isReleased = data->needDearnessLevel <= level;
        dataList.push_back(std::move(data));
    }
}

// Rounds up: if a page held 8 items, 17 gifts would give (17 + 7) / 8 = 3 pages, 16 would give 2
// and an empty list 0. The page size must be above 0, as it is the divisor.
int HideoutGiftLayer::getPageCount() const {
    const std::size_t per = static_cast<std::size_t>(HideoutGiftPage::getMaxItemCount());
    return static_cast<int>((dataList.size() + per - 1) / per);
}

void HideoutGiftLayer::setupPageView() {
    const int pages = getPageCount();
    // When no page view is built, the pager and the page index are left untouched.
    if (!buildPageView(pages)) return;
    if (engine::Node* pager = getObject("_pagerNode")) {
        // Removes earlier dots, so that calling this again does not stack a second row.
        pager->removeAllChildren();
        if (PageController* dots = PageController::create()) {
            dots->setConfig(PageControllerConfig{pages, 10.0f});
            dots->setCurrentPage(0);
            // updatePageIndex finds the dots by this name, so the two strings must stay the same.
            dots->setName("_pageController");
            pager->addChild(dots);
        }
        pager->setVisible(pages > 1);
    }
    updatePageIndex();
}

// Each item's tap callback remembers the page it was made for, which onTappedItem compares with
// the page on show.
void HideoutGiftLayer::createPageContent(int index) {
    fillPage<HideoutGiftPage, HideoutGiftPageItem>(index, dataList, [this, index](HideoutGiftPageItem* item) {
        item->tapCallback = [this, index](HideoutGiftPageItem* tapped) { onTappedItem(index, tapped); };
    });
}

// Extends the base's update by moving the dots to the current page; without a page view or dots it
// stops quietly.
void HideoutGiftLayer::updatePageIndex() {
    HideoutPagedLayerBase::updatePageIndex();
    if (!pageView) return;
    if (engine::Node* pager = getObject("_pagerNode"))
        if (auto* dots = dynamic_cast<PageController*>(pager->getChildByName("_pageController")))
            dots->setCurrentPage(static_cast<int>(pageView->getCurPageIndex()));
}

void HideoutGiftLayer::onTappedItem(int page, HideoutGiftPageItem* item) {
    // A tap on an item of another page, such as one still sliding out of view, is dropped because
    // its page is not the current one.
    if (!touchEnabled || !pageView || !item || static_cast<int>(pageView->getCurPageIndex()) != page) return;
    playSE("11001");
    displayDetailPopup(item);
}

void HideoutGiftLayer::displayDetailPopup(HideoutGiftPageItem* item) {
    if (!item || !item->getData()) return;
    HideoutGiftDetailPopup* popup = HideoutGiftDetailPopup::createFromCcb();
    if (!popup) return;
    popup->setData(item->getData()->itemId, true);
    addChild(popup, kPopupZOrder);
    popup->open();
}

// Runs on loading and after a claim succeeds or fails, and sets the button each time, which also
// undoes the switch-off made by pressedReceive.
void HideoutGiftLayer::updateBonusView() {
    HideoutApiResponseManager* replies = HideoutApiResponseManager::getInstance();
    const std::shared_ptr<HideoutRewardDto> info = replies->presentBonusInfo;
    if (!info) {
        // No bonus named: nothing can be claimed. Left as the layout has it, the button would
        // send a claim for a bonus the reply does not have, and get only an error back.
        setNodeVisible("_clearNode", false);
        setNodeVisible("_bonusBadge", false);
        setBtnEnable("_receiveButton", false);
        return;
    }
    const int n = replies->presentBonusNumerator;
    const int d = replies->presentBonusDenominator;
    setImg("_itemSprite", PelmoraResourceUtil::getObjectImagePath(
                              static_cast<GameObjectType>(info->objectType), info->objectId));
    // The layout's text is a format (unsigned, int, text), checked against these arguments.
    setText("_bonusDescribeLabel",
            PelmoraFormat::format(bonusFormat, static_cast<unsigned>(std::max(0, d)), info->rewardCount,
                                  PelmoraResourceUtil::getObjectName(
                                      static_cast<GameObjectType>(info->objectType), info->objectId, false)));
    setText("_bonusProgressLabel", PelmoraFormat::format("%d/%d", n, d));
    // A denominator of 0 is met by any count that is not negative.
    const bool claimable = n >= d;
    // With 12 of 5 the claim is open, the progress reads "12/5" and the badge gets 12 / 5 = 2.
    // With 4 of 5 the clear mark, badge and button are off.
    if (auto* gauge = getObjectAs<HideoutGiftBonusGauge>("_gauge")) {
        gauge->setPermyriad(HideoutGiftBonusGauge::bonusPermyriad(n, d));
        gauge->setIsMaximum(claimable);
    }
    setNodeVisible("_clearNode", claimable);
    setNodeVisible("_bonusBadge", claimable);
    // The test on d avoids an integer division by zero; the badge then gets 0.
    if (auto* badge = getObjectAs<LabeledAttensionBadge>("_bonusBadge"))
        badge->setLabelNumText(d > 0 ? n / d : 0, 99);
    setBtnEnable("_receiveButton", claimable);
}

void HideoutGiftLayer::pressedReceive(engine::Ref* sender, unsigned int event) {
    (void)sender;
    // Accepts only a release inside the button, with touch on and no claim waiting for its answer.
    if (event != PartsBase::kTouchUpInside || !touchEnabled || _isReceiving) return;
    playSE("11001");
    HideoutApiRequest* request = HideoutApiRequest::create(
        HideoutApiRequest::ApiType::PresentBonus, HideoutApiRequest::LoadingType::Dim,
        HideoutApiRequestParameterFactory::createGiftBonus());
    if (!request) return;
    // One claim at a time: the button stays off until the answer or the error.
    _isReceiving = true;
    // The switch-off only shows the state; _isReceiving is what blocks a second claim, so both
    // success and error must clear it.
    setBtnEnable("_receiveButton", false);
    request->addTargetScene(this);
    request->successCallback = [this] {
        _isReceiving = false;
        displayBonusPopup();
        updateBonusView();
    };
    request->sendRequest();
}

// After a failed claim the flag is cleared and the button is redrawn from the last counts
// received, so the player can try again. The base handler runs before the tutorial's own error
// rows.
void HideoutGiftLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    if (_isReceiving && apiPath == HideoutApiRequest::toTag(HideoutApiRequest::ApiType::PresentBonus)) {
        _isReceiving = false;
        updateBonusView();
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
    static const replytable::Row<HideoutGiftLayer> kTutorial[] = {
        {ConfigSectionTutorial::kFinishPath, &HideoutGiftLayer::tutorialFinishError},
        {ConfigSectionTutorial::kStartPath, &HideoutGiftLayer::tutorialStartError},
    };
    replytable::dispatch(*this, kTutorial, apiPath);
}

// The explanation keeps the screen locked until its finish answers: a start or finish
// that failed would leave it locked for good. A failed finish counts as finished here.
void HideoutGiftLayer::tutorialFinishError() {
    if (tutorial) tutorial->removeFromParent();
    tutorial = nullptr;
    setTouchEnabled(true);
}

void HideoutGiftLayer::tutorialStartError() {
    // With an overlay already up, the lock belongs to it and is left for its finish to release.
    if (!tutorial) setTouchEnabled(true);
}

void HideoutGiftLayer::displayBonusPopup() {
    HideoutApiResponseManager* replies = HideoutApiResponseManager::getInstance();
    if (!replies->presentBonusReward) return;
    HideoutGiftBonusPopup* popup = HideoutGiftBonusPopup::createFromCcb();
    // Leaving here keeps the reward stored, since it is cleared only after the popup has opened.
    if (!popup) return;
    const HideoutRewardDto& reward = *replies->presentBonusReward;
    popup->setData(static_cast<GameObjectType>(reward.objectType), reward.objectId, reward.rewardCount);
    addChild(popup, kPopupZOrder);
    playSE("13013");
    popup->open();
    // Shown once per reward.
    replies->presentBonusReward = nullptr;
}

// A locked screen ignores the key, so the tutorial cannot be left this way. Otherwise the event is
// stopped here and handled like the caption's back button.
void HideoutGiftLayer::keyBackClicked(engine::Event* event) {
    if (!touchEnabled) return;
    if (event) event->stopPropagation();
    // The typed null picks the overload of pressedBack that takes a caption.
    pressedBack(static_cast<HideoutCaption*>(nullptr));
}

void HideoutGiftLayer::pressedBack(HideoutCaption* caption) {
    (void)caption;
    playSE("11002");
    // The scene change is passed as a callback, so leaveAfterCaption decides when it runs. It
    // captures nothing and so does not depend on this layer still being alive.
    leaveAfterCaption([] { ApplicationManager::getInstance()->changePreviousScene(); });
}
