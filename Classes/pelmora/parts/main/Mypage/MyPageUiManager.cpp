/*
 * Binds the parts that a layout creates for the home screen, passes calls and callbacks on to
 * them, and switches the screen between its normal, all-prince, cut-in and memory-mode views.
 * While the layout loads, onAssignCCBMemberVariable fills the part fields and the selector
 * resolver hands out button handlers; onNodeLoaded relies on those fields to hide the two notices.
 * The owner should set the sale map before setupNormalUIView, which reads it through
 * showMyPageShopBannerOnBanner. Two timers run on the object: one hides the all-prince controls,
 * the other drives the sale countdown from m_saleStart and m_saleEnd.
 */
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/base/PelmoraTimeUtils.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageBanner.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageBannerOnBanner.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutAndStoryButton.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageLeftButtons.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageRaffleNotify.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageRightButtons.h"
#include "Classes/pelmora/parts/main/Mypage/myPageShopSale.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Selectors.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

#include <iterator>
#include <string_view>

namespace {

// Shared by startAllModeHideTimer and onTouchEnd, so the controls stay equally long after entering
// the mode and after a touch.
constexpr float kAllModeHideDelay = 3.0f;

} // namespace

namespace {
// Indexed by AnimationType, so the order must follow the enum: AllModeClose is 2 and picks the
// third entry. Reordering one list alone still compiles but plays the wrong timeline.
constexpr const char* kTimelines[] = {"MemoryModeOpen", "AllModeOpen", "AllModeClose",
                                      "CutInOpen",      "CutInClose",  "DefaultOpen"};
constexpr const char* kAllPrinceMode = "node_all_prince_mode";
constexpr const char* kSwipePrince = "node_swipe_prince";
// Most of these names serve twice: the member table pairs them with a class, and
// onAssignCCBMemberVariable compares against them to choose a field. A new part of that kind needs
// both entries and a field of its own.
constexpr const char* kBanner = "ccb_MyPageBanner";
constexpr const char* kLeftButtons = "ccb_MyPageLeftButtons";
constexpr const char* kRightButtons = "ccb_MyPageRightButtons";
constexpr const char* kBannerOnBanner = "ccb_BannerOnBanner";
// Absent from the member table, so this node is kept by name and hideoutAndStoryButton looks it up
// on demand.
constexpr const char* kHideoutAndStory = "mypage_hideout_and_story_btn";
constexpr const char* kRaffle = "ccb_MyPageRaffle";
constexpr const char* kShopSale = "ccb_MyPageShopSale";
} // namespace

// A failed init deletes the object and gives null. A good one is autoreleased, so the caller must
// retain it or add it to a parent if it is to outlast the pool.
MyPageUiManager* MyPageUiManager::create() {
    auto* manager = new MyPageUiManager();
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

namespace {
// A node of another class leaves the field empty.
template <class T> void keepPart(engine::RefPtr<T>& field, engine::Node* node) {
    // The assignment also replaces what the field held, so a null node or a failed cast clears an
    // earlier part instead of leaving it bound.
    field = dynamic_cast<T*>(node);
}
} // namespace

MyPageUiManager::~MyPageUiManager() {
    // Both timers call back into this object, so they are withdrawn before its fields go away.
    unschedule(schedule_selector(MyPageUiManager::allPrinceModeUiHide));
    unschedule(schedule_selector(MyPageUiManager::setTimerTextUpdate));
}

void MyPageUiManager::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    setNodeVisible("node_prince_change_button",
                   FavoritePrinceStudioLogic::getInstance()->isAvailableFavoritePrinceChangeButton());
    // Both notices start hidden; showRaffleNotify and showMyPageShopBannerOnBanner decide later,
    // from config and sale data, whether they appear.
    if (MyPageRaffleNotify* raffle = raffleNotify()) raffle->setVisible(false);
    if (myPageShopSale* sale = shopSale()) sale->setVisible(false);
}

engine::SEL_CCControlHandler MyPageUiManager::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    // The names must match the layout's spelling exactly, including the trailing colon that only
    // the last one carries. That handler serves both swipe buttons and tells them apart by node
    // name.
    static constexpr handlertable::Button<MyPageUiManager> kButtons[] = {
        {"onClickedExpandButton", &MyPageUiManager::onClickedExpandButton},
        {"onClickedConstractButton", &MyPageUiManager::onClickedConstractButton},
        {"onClickedPrinceChangeButton", &MyPageUiManager::onClickedPrinceChangeButton},
        {"onClickedEvent:", &MyPageUiManager::onClickedEvent},
    };
    // Selectors aimed at another target are not this object's to answer; null says so.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool MyPageUiManager::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // Only the manager's own members are its parts, checked for their class.
    if (target != this) {
        // Kept by name like any member: a name given no node is reported.
        if (!node)
            layoutmembers::reportAssertion("Classes/pelmora/parts/main/Mypage/MyPageUiManager", __LINE__);
        return assignUncheckedMember(*this, name, node);
    }
    // Finds the table that kMyPageUiManagerRegistered registered for this class. A null name or a
    // missing contract yields no member and takes the fallback below.
    const layoutmembers::Contract* contract = layoutmembers::contractOf(this);
    const layoutmembers::Member* member = name && contract ? contract->find(name, nullptr) : nullptr;
    if (!member) return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
    // The six parts go to their fields, not to the name map; a later binding replaces the
    // earlier one.
    if (!contract->accepts(*member, node)) {
        contract->report(*member);
        // Nulling the node after the report lets the code below run on and empty the field, so a
        // part of the wrong class never reaches a typed pointer.
        node = nullptr;
    }
    // Named as a member of the map is: the scene is searched by these names.
    if (node) node->setName(name);
    // A string_view compares characters; comparing the raw pointers would fail for a name read
    // from a layout. The name cannot be null here, as a member was found for it.
    const std::string_view part = name;
    if (part == kLeftButtons)
        keepPart(m_leftButtons, node);
    else if (part == kRightButtons)
        keepPart(m_rightButtons, node);
    else if (part == kBanner)
        keepPart(m_banner, node);
    else if (part == kRaffle)
        keepPart(m_raffle, node);
    else if (part == kBannerOnBanner)
        keepPart(m_bannerOnBanner, node);
    else if (part == kShopSale)
        keepPart(m_shopSale, node);
    // Reports the name as handled even when the node was rejected, since the rejection has already
    // been reported.
    return true;
}

// The six parts the screen drives, each of its own class: a node of another class (or none)
// leaves the part empty with the engine's assertion line; a part the layout leaves out is
// silent. Other names are kept by name.
static const layoutmembers::Contract* membersOfMyPageUiManager() {
    // Each entry ties a name to the class its node must have. The classes must agree with the
    // field types, because keepPart casts to the field's type again.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER_OPTIONAL(kLeftButtons, MyPageLeftButtons),
        LAYOUT_MEMBER_OPTIONAL(kRightButtons, MyPageRightButtons),
        LAYOUT_MEMBER_OPTIONAL(kBanner, MyPageBanner),
        LAYOUT_MEMBER_OPTIONAL(kRaffle, MyPageRaffleNotify),
        LAYOUT_MEMBER_OPTIONAL(kBannerOnBanner, MyPageBannerOnBanner),
        LAYOUT_MEMBER_OPTIONAL(kShopSale, myPageShopSale),
    };
    // Being local statics, the table and contract exist from the first call on and can be returned
    // by pointer.
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/main/Mypage/MyPageUiManager",
                                                   kMembers, false);
    return &kContract;
}
// Initialising this constant performs the registration; its value is never read. Passing the
// function, not its result, leaves the contract unbuilt until someone asks for it.
[[maybe_unused]] const bool kMyPageUiManagerRegistered =
    registerMemberContract<MyPageUiManager>(&membersOfMyPageUiManager);

// --- forwarding (each is a no-op while its part is absent; the parts not in yet wait for their class) ---

MyPageHideoutAndStoryButton* MyPageUiManager::hideoutAndStoryButton() const {
    // The cast gives null both for a missing node and for one of another class, so callers need a
    // single test.
    return dynamic_cast<MyPageHideoutAndStoryButton*>(getObject(kHideoutAndStory));
}
void MyPageUiManager::setTutorialArrowPartyButton(TutorialMessageParts* overlay) {
    if (MyPageLeftButtons* left = leftButtons()) left->setTutorialArrowPartyButton(overlay);
}
void MyPageUiManager::setTutorialArrowMemoryModeButton(TutorialMessageParts* overlay) {
    if (MyPageRightButtons* right = rightButtons()) right->setTutorialArrowMemoryModeButton(overlay);
}
void MyPageUiManager::setTutorialArrowMissionButton() {
    if (MyPageRightButtons* right = rightButtons()) right->setTutorialArrowMissionButton();
}
void MyPageUiManager::createTutorialArrowPresentButton() {
    if (MyPageRightButtons* right = rightButtons()) right->createTutorialArrowPresentButton();
}
void MyPageUiManager::deleteTutorialArrowPresentButton() {
    if (MyPageRightButtons* right = rightButtons()) right->deleteTutorialArrowPresentButton();
}
// Each part is tested by itself, so a missing column does not keep the others from being set up.
void MyPageUiManager::setupRestricted() {
    if (MyPageLeftButtons* left = leftButtons()) left->setupRestricted();
    if (MyPageRightButtons* right = rightButtons()) right->setupRestricted();
    if (MyPageHideoutAndStoryButton* pair = hideoutAndStoryButton()) pair->setupRestricted();
}
void MyPageUiManager::setupBadgeImage() {
    if (MyPageLeftButtons* left = leftButtons()) left->setupBadgeImage();
    if (MyPageRightButtons* right = rightButtons()) right->setupBadgeImage();
    if (MyPageHideoutAndStoryButton* pair = hideoutAndStoryButton()) pair->setupBadgeImage();
}
void MyPageUiManager::hideInformationBadge() {
    if (MyPageRightButtons* right = rightButtons()) right->hideInformationBadge();
}
void MyPageUiManager::setCallbackPressedHideoutBtn(const HideoutCallback& callback) {
    if (MyPageHideoutAndStoryButton* pair = hideoutAndStoryButton())
        pair->setCallbackPressedHideoutBtn(callback);
}
void MyPageUiManager::setCallBackOnClickedStoryButton(std::function<void()> callback) {
    if (MyPageHideoutAndStoryButton* pair = hideoutAndStoryButton())
        pair->setCallbackPressedPrinceStoryBtn(std::move(callback));
}
// An absent button gives a default Rect, not an error, so a caller that points at the button must
// be ready for an empty area.
engine::Rect MyPageUiManager::getButtonRectPrinceStoryButton() {
    MyPageHideoutAndStoryButton* pair = hideoutAndStoryButton();
    return pair ? pair->getPrinceStoryRect() : engine::Rect();
}
void MyPageUiManager::setCallBackOnClickedInformationButton(RightCallback callback) {
    if (MyPageRightButtons* right = rightButtons()) right->setCallbackInformation(std::move(callback));
}
void MyPageUiManager::setCallBackOnClickedMissionButton(RightCallback callback) {
    if (MyPageRightButtons* right = rightButtons()) right->setCallbackMission(std::move(callback));
}
void MyPageUiManager::setCallBackOnClickedPresentButton(RightCallback callback) {
    if (MyPageRightButtons* right = rightButtons()) right->setCallbackPresent(std::move(callback));
}
void MyPageUiManager::setCallBackOnClickedMemoryModeButton(RightCallback callback) {
    if (MyPageRightButtons* right = rightButtons()) right->setCallbackMemopiModeBtn(std::move(callback));
}
void MyPageUiManager::setCallBackOnClickedBeginnerLessonButton(RightCallback callback) {
    if (MyPageRightButtons* right = rightButtons()) right->setCallbackBeginnerLessonBtn(std::move(callback));
}
// An absent column counts as having no open tab.
bool MyPageUiManager::checkOpenedTab() {
    MyPageLeftButtons* left = leftButtons();
    return left && left->checkOpenedTab();
}
bool MyPageUiManager::setAnimCallbackLeftTab(AnimCallback callback) {
    MyPageLeftButtons* left = leftButtons();
    if (!left) return false;
    left->setAnimCallback(std::move(callback));
    return true;
}
void MyPageUiManager::setAnimationbackLeftTab(MyPageLeftButtons::AnimationType type) {
    if (MyPageLeftButtons* left = leftButtons()) left->runAnimation(type);
}
void MyPageUiManager::setCallBackOnClickedCommunityButton(LeftCallback callback) {
    if (MyPageLeftButtons* left = leftButtons()) left->setCallbackCommunity(std::move(callback));
}
void MyPageUiManager::setCallBackOnClickedPartyButton(LeftCallback callback) {
    if (MyPageLeftButtons* left = leftButtons()) left->setCallbackParty(std::move(callback));
}
void MyPageUiManager::setCallBackOnClickedFriendButton(LeftCallback callback) {
    if (MyPageLeftButtons* left = leftButtons()) left->setCallbackFriend(std::move(callback));
}
void MyPageUiManager::setupBanner() {
    MyPageBanner* strip = banner();
    if (!strip) return;
    strip->setupBanner();
}
void MyPageUiManager::setupBannerChangeSchedule() {
    if (MyPageBanner* strip = banner()) strip->setupBannerChangeSchedule();
}
void MyPageUiManager::startTriangleEffectBanner() {
    if (MyPageBanner* strip = banner()) strip->startTriangleEffect();
}
void MyPageUiManager::stopTriangleEffectBanner() {
    if (MyPageBanner* strip = banner()) strip->stopTriangleEffect();
}
bool MyPageUiManager::isImgLoadedBanner() {
    MyPageBanner* strip = banner();
    return strip && strip->isImgLoaded();
}
// Without a banner the result is an empty function. Test it before calling, because invoking an
// empty std::function throws.
std::function<void()> MyPageUiManager::getCallbackOnImgLoadedBanner() {
    MyPageBanner* strip = banner();
    return strip ? strip->getCallbackOnImgLoaded() : std::function<void()>();
}
void MyPageUiManager::setCallbackOnImgLoadedBanner(std::function<void()> callback) {
    if (MyPageBanner* strip = banner()) strip->setCallbackOnImgLoaded(std::move(callback));
}
void MyPageUiManager::setEnableTouchBanner(bool enable) {
    if (MyPageBanner* strip = banner()) strip->setEnableTouch(enable);
}
void MyPageUiManager::bannerDefaultOpenAnimation() {
    if (MyPageBanner* strip = banner()) strip->runAnimation(MyPageBanner::DefaultOpen);
}
void MyPageUiManager::bannerOpenAnimation() {
    if (MyPageBanner* strip = banner()) strip->runAnimation(MyPageBanner::Open);
}
void MyPageUiManager::bannerCloseAnimation() {
    if (MyPageBanner* strip = banner()) strip->runAnimation(MyPageBanner::Close);
}
// Shows the overlay banner, at once or when its image arrives. The raffle notice takes precedence:
// while its config flag is set, the overlay stays hidden and untouchable.
void MyPageUiManager::showBannerOnBaneer() {
    MyPageBannerOnBanner* over = m_bannerOnBanner.get();
    if (!over) return;
    // Comes first because the questions below, whether a banner exists and whether its image is
    // loaded, are about what was just set up.
    over->setupBanner();
    over->setVisible(false);
    if (ConfigMypage::getInstance()->raffleNotifyVisible || !over->isExistBanner()) {
        over->setEnableTouch(false);
        return;
    }
    if (over->isImgLoaded()) {
        over->setVisible(true);
        over->runAnimation();
        return;
    }
    // The slot holds one callback, so the earlier one is copied out and run first inside the new
    // one. Otherwise whoever set it would no longer hear of the load.
    std::function<void()> before = over->getCallbackOnImgLoaded();
    over->setCallbackOnImgLoaded([over, before] {
        if (before) before();
        over->setVisible(true);
        over->runAnimation();
    });
}
void MyPageUiManager::showRaffleNotify() {
    MyPageRaffleNotify* raffle = raffleNotify();
    if (!raffle) return;
    ConfigMypage* mypage = ConfigMypage::getInstance();
    raffle->setupNotify(mypage->raffleNotifyVisible, mypage->rafflePrizeUnreceived,
                        mypage->raffleNotifyImageFile);
    // Asked after setupNotify, so the animation follows the state the notice really took and not
    // the config flag alone.
    if (raffle->isVisible()) raffle->runAnimation();
}
// Shows the sale notice and starts its countdown when the map's flag is true and the synced time
// lies within the sale. Safe to call again after the map changes: the dates are read afresh and
// the timer is restarted.
void MyPageUiManager::showMyPageShopBannerOnBanner() {
    myPageShopSale* sale = shopSale();
    if (!sale) return;
    auto flag = m_shopSaleMap.find("flag");
    // An empty map, a missing flag and a false flag all mean no sale, and the notice is hidden
    // before any date is read.
    if (m_shopSaleMap.empty() || flag == m_shopSaleMap.end() || !flag->second.asBool()) {
        sale->setupNotify(false, "");
        return;
    }
    sale->setupNotify(true, "");
    sale->setDispData(m_shopSaleMap);
    // A missing key reads as empty text, so the lookup neither fails nor adds an entry to the map.
    auto text = [this](const char* key) {
        auto it = m_shopSaleMap.find(key);
        return it == m_shopSaleMap.end() ? std::string() : it->second.asString();
    };
    // Kept as fields because setTimerTextUpdate converts them again on every tick.
    m_saleStart = text("startDate");
    m_saleEnd = text("endDate");
    // Server-synced time is used so that the device clock does not decide whether the sale runs.
    // Both ends count as inside: at exactly the end time the notice still shows.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    if (PelmoraTimeUtils::zonedTextToLocalTime(m_saleStart) <= now &&
        now <= PelmoraTimeUtils::zonedTextToLocalTime(m_saleEnd)) {
        // Dropping any earlier timer first leaves exactly one running, however often this is
        // called.
        unschedule(schedule_selector(MyPageUiManager::setTimerTextUpdate));
        schedule(schedule_selector(MyPageUiManager::setTimerTextUpdate), kSaleTickInterval);
        if (sale->isVisible()) sale->runAnimation();
    } else {
        // Undoes the setupNotify(true) above. A timer left from an earlier call reads the same new
        // dates, finds itself outside them and stops on its next tick.
        sale->setupNotify(false, "");
    }
}
// Checks the window again on every tick, so the sale ends on screen without outside help. The
// first tick outside it hides the notice and removes the timer.
void MyPageUiManager::setTimerTextUpdate(float) {
    myPageShopSale* sale = shopSale();
    const std::int64_t start = PelmoraTimeUtils::zonedTextToLocalTime(m_saleStart);
    const std::int64_t end = PelmoraTimeUtils::zonedTextToLocalTime(m_saleEnd);
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    if (start <= now && now <= end) {
        const std::int64_t left = end - now;
        // Whole minutes, rounded down: 3725 seconds left give 62, and 45 give 0. The second
        // argument marks that last stretch, when 0 minutes remain but some seconds do; at exactly
        // 0 seconds it is false.
        const long minutes = static_cast<long>(left / 60);
        if (sale) sale->setTimerTxt(minutes, minutes == 0 && left > 0);
        return;
    }
    if (sale) sale->setupNotify(false, "");
    // Runs even when the notice is absent, so the timer cannot go on without anything to update.
    unschedule(schedule_selector(MyPageUiManager::setTimerTextUpdate));
}
// The two arguments are independent. Hiding without stopping the countdown lets the ticks go on
// updating the label; they do not make the notice visible again.
void MyPageUiManager::setMyPageShopSaleVisible(bool visible, bool stopCountdown) {
    if (myPageShopSale* sale = shopSale()) sale->setupNotify(visible, "");
    if (stopCountdown) unschedule(schedule_selector(MyPageUiManager::setTimerTextUpdate));
}
void MyPageUiManager::closeTopShopLimitSaleBase() {
    if (myPageShopSale* sale = shopSale()) sale->closeTopShopLimitSaleBase();
}
void MyPageUiManager::shopSalebannerOpenAnimation() {
    bannerOpenAnimation();
}
void MyPageUiManager::shopSaleBannerCloseAnimation() {
    bannerCloseAnimation();
}
// A chain: the right column plays first, and its callback starts the bars, the banner and this
// object's own timeline, whose end calls done. With no right column the chain does not start and
// done is not called. Either bar may be null, but one that is given must stay alive until the
// callback fires.
void MyPageUiManager::moveToMemopiMode(std::function<void()> done, PelmoraStatusBar* statusBar,
                                       PelmoraGlobalMenu* globalMenu) {
    if (MyPageLeftButtons* left = leftButtons()) left->lockAnimation();
    MyPageRightButtons* right = rightButtons();
    if (!right) return;
    right->moveToMemopiMode([this, done, statusBar, globalMenu](const char*) {
        // Set before the timeline starts, so that its end finds the callback in place.
        setAnimCallback([done](const char*) { done(); });
        if (statusBar) statusBar->runAnimation(PelmoraStatusBar::MEMORY_MODE_OPEN);
        if (globalMenu) globalMenu->runAnimation(PelmoraGlobalMenu::MEMORY_MODE_OPEN);
        if (MyPageBanner* carousel = banner()) carousel->runAnimation(MyPageBanner::MemoryModeOpen);
        engine::LayoutAnimationManager* timelines = getAnimationManager();
        if (timelines && timelines->hasSequenceNamed(convertEnumToString(MemoryModeOpen)))
            runAnimation(MemoryModeOpen);
        else
            done(); // no timeline would end: leave at once
        closeHideoutAndStoryButton();
    });
}
void MyPageUiManager::openHideoutAndStoryButton() {
    if (MyPageHideoutAndStoryButton* pair = hideoutAndStoryButton()) pair->openHideoutAndStoryButton();
}
void MyPageUiManager::closeHideoutAndStoryButton() {
    if (MyPageHideoutAndStoryButton* pair = hideoutAndStoryButton()) pair->closeHideoutAndStoryButton();
}

void MyPageUiManager::setCallbackOnBannerTouch(BannerCallback callback) {
    MyPageBanner* strip = banner();
    if (!strip) return;
    // The wrapper accepts the banner's non-const row, passes it on as const, and tests for an
    // empty callback. Passing an empty function therefore turns touches into no-ops.
    strip->setCallbackOnBannerTouch([touched = std::move(callback)](MBanner& row) {
        if (touched) touched(row);
    });
}
void MyPageUiManager::setCallbackOnBannerOnBannerTouch(BannerCallback callback) {
    MyPageBannerOnBanner* over = m_bannerOnBanner.get();
    if (!over) return;
    over->setCallbackOnBannerTouch([touched = std::move(callback)](MBanner& row) {
        if (touched) touched(row);
    });
}

// --- timelines and view modes ---

std::string MyPageUiManager::convertEnumToString(int type) {
    if (type < 0 || type >= static_cast<int>(std::size(kTimelines))) return {};
    return kTimelines[type];
}

void MyPageUiManager::runAnimation(int type) {
    const std::string name = convertEnumToString(type);
    if (name.empty()) return;
    DispUtils::PartsRunSequenceNamed(this, name);
}

void MyPageUiManager::setupNormalUIView() {
    // Nothing in this class resets the flag, so the entry happens once per object. Later changes
    // to the sale map need a direct call to showMyPageShopBannerOnBanner.
    if (m_normalViewShown == 1) return;
    m_normalViewShown = 1;
    runAnimation(DefaultOpen);
    showBannerOnBaneer();
    showRaffleNotify();
    showMyPageShopBannerOnBanner();
    setNodeVisible(kAllPrinceMode, false);
    setNodeVisible(kSwipePrince, false);
}

// Removing the pending hide first restarts the full delay. Re-entering 2 seconds into a 3-second
// wait hides the controls 3 seconds after the re-entry, not 1.
void MyPageUiManager::startAllModeHideTimer() {
    unschedule(schedule_selector(MyPageUiManager::allPrinceModeUiHide));
    setNodeVisible(kAllPrinceMode, true);
    scheduleOnce(schedule_selector(MyPageUiManager::allPrinceModeUiHide), kAllModeHideDelay);
}

// Clears the banners and the hideout and story buttons out of the way and locks the left column.
// setupClosePrinceModeView is the counterpart and must follow to unlock it.
void MyPageUiManager::setupPrinceAllModeView() {
    runAnimation(AllModeOpen);
    bannerCloseAnimation();
    shopSaleBannerCloseAnimation();
    closeHideoutAndStoryButton();
    startAllModeHideTimer();
    if (MyPageLeftButtons* left = leftButtons()) left->lockAnimation();
}

void MyPageUiManager::setupClosePrinceModeView() {
    runAnimation(AllModeClose);
    bannerOpenAnimation();
    shopSalebannerOpenAnimation();
    openHideoutAndStoryButton();
    if (MyPageLeftButtons* left = leftButtons()) left->unlockAnimation();
}

// Hides the all-prince controls at once instead of waiting for the timer. The left column's lock
// is not touched, so it keeps the state of the mode the cut-in interrupted.
void MyPageUiManager::setupPrinceCutInModeView() {
    runAnimation(CutInOpen);
    bannerCloseAnimation();
    shopSaleBannerCloseAnimation();
    setNodeVisible(kAllPrinceMode, false);
    setNodeVisible(kSwipePrince, false);
    closeHideoutAndStoryButton();
}

// Reopens what the cut-in closed, for a return to the normal view;
// setupPrinceAllModeViewFromCutInView is the other way out.
void MyPageUiManager::setupPrinceNormalViewFromCutInView() {
    runAnimation(CutInClose);
    bannerOpenAnimation();
    shopSalebannerOpenAnimation();
    openHideoutAndStoryButton();
}

// The banners and buttons stay closed, as all-prince mode wants them, so only the controls hidden
// by the cut-in come back, with a fresh delay.
void MyPageUiManager::setupPrinceAllModeViewFromCutInView() {
    startAllModeHideTimer();
}

// Cancels the pending hide, so the controls stay for as long as the finger is down; only
// onTouchEnd starts the delay again.
void MyPageUiManager::onTouchBegin() {
    unschedule(schedule_selector(MyPageUiManager::allPrinceModeUiHide));
    setNodeVisible(kAllPrinceMode, true);
}

void MyPageUiManager::onTouchEnd() {
    // Several touches may end one after another; the delay counts from the last.
    unschedule(schedule_selector(MyPageUiManager::allPrinceModeUiHide));
    scheduleOnce(schedule_selector(MyPageUiManager::allPrinceModeUiHide), kAllModeHideDelay);
}

// Only ever hides, so a late call after a change of mode cannot bring the controls back.
void MyPageUiManager::allPrinceModeUiHide(float) {
    setNodeVisible(kAllPrinceMode, false);
    setNodeVisible(kSwipePrince, false);
}

// --- buttons ---

void MyPageUiManager::press(const ManagerCallback& callback) {
    if (!callback) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    callback(this);
}

void MyPageUiManager::onClickedExpandButton(engine::Ref*, unsigned int event) {
    if (event == kTouchUpInside) press(m_expand);
}
void MyPageUiManager::onClickedConstractButton(engine::Ref*, unsigned int event) {
    if (event == kTouchUpInside) press(m_constract);
}
void MyPageUiManager::onClickedPrinceChangeButton(engine::Ref*, unsigned int event) {
    if (event == kTouchUpInside) press(m_princeChange);
}
void MyPageUiManager::onClickedEvent(engine::Ref* sender, unsigned int event) {
    // Controls send several kinds of touch event; only a release inside the button counts as a
    // click.
    if (event != kTouchUpInside) return;
    auto* node = dynamic_cast<engine::ControlButton*>(sender);
    if (!node) return;
    // The sender's node name, set in the layout, picks the direction. Any other name is ignored
    // without a sound.
    if (node->getName() == "btn_swipe_right")
        press(m_princeChangeRight);
    else if (node->getName() == "btn_swipe_left")
        press(m_princeChangeLeft);
}
