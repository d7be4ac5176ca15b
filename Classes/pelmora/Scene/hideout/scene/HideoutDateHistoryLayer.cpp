/*
 * Shows the current prince's date spots as pages of entries, split over two tabs. Loading and a
 * tab tap run the same chain: the tab choice decides which spots are read, these become entryList,
 * the list sets the number of pages, and the page buttons come last. Each step reads what the one
 * before it left, so the order matters. A tapped cell passes its shared entry to the detail popup,
 * whose callback can start the story. Leaving, by caption or back key, goes through pressedBack.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateHistoryLayer.h"

#include <algorithm>
#include <cstring>

#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutDateHistoryParts.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDateHistoryDetailPopup.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MDateSpot.h"
#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutWidget.h"

namespace {

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Kept as int because the entries and addEntry carry the time of day as a plain number.
constexpr int kDaytime = static_cast<int>(DateTimeType::DAYTIME);
constexpr int kNight = static_cast<int>(DateTimeType::NIGHT);

} // namespace

bool HideoutDateHistoryLayer::selectedTabIsSpecial = false;

HideoutDateHistoryLayer::~HideoutDateHistoryLayer() {
    forgetCaption();
}

HideoutDateHistoryLayer* HideoutDateHistoryLayer::create() {
    return engine::createAutoreleased<HideoutDateHistoryLayer>();
}

HideoutDateHistoryLayer* HideoutDateHistoryLayer::createFromCcb() {
    return screenlayout::ownLayout<HideoutDateHistoryLayer>("HideoutDateHistoryLayer");
}

engine::SEL_CCControlHandler HideoutDateHistoryLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    static constexpr handlertable::Button<HideoutDateHistoryLayer> kButtons[] = {
        {"onClickedTabButton", &HideoutDateHistoryLayer::onClickedTabButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void HideoutDateHistoryLayer::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    setupCaption(HideoutCaption::RightButtonType::None,
                 CCINIParserManager::getInstance()->getCNLang("03148"));
    HideoutWork::updateBackgroundMenuType(getObjectAs<engine::Sprite>("_background"),
                                          "images/backgrounds/bgh_menu_%s.jpg");
    setupTab();
    createDataListOrigin();
    setupPageView();
    setupPageButtons();
}

void HideoutDateHistoryLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    HideoutWork::playHideoutBgm();
}

void HideoutDateHistoryLayer::setupTab() {
    // Switches the two tab nodes first, so the right one is visible even when the bars below
    // cannot be laid out.
    const bool normal = !selectedTabIsSpecial;
    setNodeVisible("_dateTabNode", normal);
    setNodeVisible("_specialTabNode", !normal);
    engine::Node* button = getObject(normal ? "_dateTabButton" : "_specialTabButton");
    auto* right = getObjectAs<engine::Scale9Sprite>("barRight");
    auto* left = getObjectAs<engine::Scale9Sprite>("barLeft");
    if (!button || !right || !left) {
        engine::log(engine::LogLevel::Error,
                    "HideoutDateHistoryLayer: the tab button or its bars are missing");
        return;
    }
    const engine::Vec2 p = button->getPosition();
    const float w = button->getContentSize().width;
    // The bars are placed from the selected tab's button. With the button at x 500 and 200 wide,
    // the right bar goes to 500 - 5 - 100 = 395 and the left one to 500 - 300 - 2 = 198.
    right->setPositionX((p.x - 5) - 0.5f * w);
    left->setPositionX(p.x - 1.5f * w - 2);
    const float window = engine::Director::getInstance()->getWinSize().width;
    // Both widths are derived from the positions just set, so this must come after them. In a
    // window 640 wide a right bar at 395 becomes 245 wide, reaching to the window's edge.
    right->setPreferredSize(engine::Size(window - right->getPosition().x, right->getContentSize().height));
    // The left bar's width is its distance from the screen's left edge, hence the world position;
    // without a parent the local one serves.
    const float leftWorld = left->getParent() ? left->getParent()->convertToWorldSpace(left->getPosition()).x
                                              : left->getPosition().x;
    left->setPreferredSize(engine::Size(leftWorld, left->getContentSize().height));
}

void HideoutDateHistoryLayer::onClickedTabButton(engine::Ref* sender, unsigned int event) {
    (void)sender;
    (void)event;
    playSE("11001");
    // The sender is not looked at: any press of a button bound here flips the tab. The flag is
    // static, so the choice outlasts this layer.
    selectedTabIsSpecial = !selectedTabIsSpecial;
    setupTab();
    createDataListOrigin();
    setupPageView();
    setupPageButtons();
}

void HideoutDateHistoryLayer::createDataListOrigin() {
    const std::vector<MDateSpot> spots = HideoutWork::getDateSpotListByDateSpotType(
        selectedTabIsSpecial ? DateSpotType::SPECIAL : DateSpotType::NORMAL);
    entryList.clear();
    entryList.reserve(spots.size());
    // Read once, so that all spots and their entries are judged against the same moment.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    const bool nightOnly = HideoutWork::isNightDateOnlyPrince();
    const bool dayOnly = HideoutWork::isDaytimeDateOnlyPrince();
    for (const MDateSpot& spot : spots) {
        if (!HideoutWork::equalsDatePrinceTypeforCurrentPrince(spot.datePrinceType)) continue;
        // A spot that has not started is left out; at the exact start second it already counts.
        if (now < DateUtil::timeValueOf(spot.startDate)) continue;
        const int condition = static_cast<int>(spot.dateConditionType);
        // Conditions 1 and 3 make a day spot, 2 and 4 a night spot, and any other value fits both.
        // A prince limited to one time of day gets at most one entry per spot: condition 3 is
        // skipped for a night-only prince. For an unrestricted prince, condition 3 gives one day
        // entry and condition 0 gives two, day before night.
        const bool daySpot = condition == 1 || condition == 3;
        const bool nightSpot = condition == 2 || condition == 4;
        if (nightOnly) {
            if (!daySpot) addEntry(spot, kNight, now);
        } else if (dayOnly) {
            if (!nightSpot) addEntry(spot, kDaytime, now);
        } else if (nightSpot) {
            addEntry(spot, kNight, now);
        } else if (daySpot) {
            addEntry(spot, kDaytime, now);
        } else {
            addEntry(spot, kDaytime, now);
            addEntry(spot, kNight, now);
        }
    }
}

void HideoutDateHistoryLayer::addEntry(const MDateSpot& spot, int dateTimeType, std::int64_t now) {
    const auto time = static_cast<DateTimeType>(dateTimeType);
    const std::shared_ptr<DateMemoriesDto> memories =
        selectedTabIsSpecial ? HideoutWork::getCurrentSpecialDatePresentList(spot.dateSpotId, time)
                             : HideoutWork::getCurrentNormalDatePresentList(spot.dateSpotId, time);
    // A spot past its end stays in the history only if presents were received there at this time
    // of day. One whose day date brought presents but whose night date brought none keeps just its
    // day entry. At the exact end second it still shows either way.
    const bool received = memories && !memories->tAccountDatePresentList.empty();
    if (now > DateUtil::timeValueOf(spot.endDate) && !received) return;
    auto entry = std::make_shared<HideoutDateHistoryPageViewItemData>();
    entry->dateSpotId = spot.dateSpotId;
    entry->spotName = spot.name;
    entry->backgroundImage =
        dateTimeType == kDaytime ? std::string(spot.daytimeBackground) : std::string(spot.nightBackground);
    entry->dateSpotType = static_cast<int>(spot.dateSpotType);
    entry->dateTimeType = dateTimeType;
    if (memories) {
        entry->dateStoryId = memories->dateStoryId;
        entry->presentList = memories->tAccountDatePresentList;
        entry->presentCount = static_cast<int>(entry->presentList.size());
    }
    entry->presentKindCount = HideoutWork::getDatePresentKindCount(spot.dateSpotId, time);
    // The number of presents held is compared with the number of kinds for this spot and time: 2
    // of 3 is not complete, 3 of 3 is.
    entry->isComplete = entry->presentCount >= entry->presentKindCount;
    entry->hasMemories = entry->presentCount > 0;
    entryList.push_back(std::move(entry));
}

int HideoutDateHistoryLayer::getPageCount() const {
    // No page view exists before the first build, and that counts as no pages.
    if (!pageView) return 0;
    return static_cast<int>(pageView->getPages().size());
}

void HideoutDateHistoryLayer::setupPageView() {
    if (!getObject("_scrollArea")) return;
    setNodeVisible("_emptyLabel", entryList.empty());
    const std::size_t per = static_cast<std::size_t>(HideoutDateHistoryPageView::getMaxItemCount());
    // Rounds up to whole pages. With nine to a page, 9 entries give 17 / 9 = 1 page, 10 give 18 /
    // 9 = 2, and an empty list gives 8 / 9 = 0.
    if (!buildPageView(static_cast<int>((entryList.size() + per - 1) / per))) return;
    // The view reports its first page as changed on its first update; until then the
    // arrows follow the empty build.
    updatePageIndex();
}

void HideoutDateHistoryLayer::createPageContent(int index) {
    fillPage<HideoutDateHistoryPageView, HideoutDateHistoryPageViewItem>(
        index, entryList, [this, index](HideoutDateHistoryPageViewItem* cell) {
            // The cell remembers the page it was built for, so that the tap handler can compare it
            // with the page now in front.
            cell->cellCallback = [this, index](HideoutDateHistoryPageViewItem* tapped) {
                onTappedEntry(index, tapped);
            };
        });
}

void HideoutDateHistoryLayer::onTappedEntry(int page, HideoutDateHistoryPageViewItem* cell) {
    // A cell of a neighbouring page can be touched while the pages move; only taps on the current
    // page count. An entry without presents is then ignored silently, before the sound, as it has
    // nothing to open.
    if (!touchEnabled || !pageView || !cell || static_cast<int>(pageView->getCurPageIndex()) != page) return;
    const std::shared_ptr<HideoutDateHistoryPageViewItemData>& entry = cell->getData();
    if (!entry || entry->presentList.empty()) return;
    playSE("11001");
    displayDetailPopup(cell);
}

void HideoutDateHistoryLayer::displayDetailPopup(HideoutDateHistoryPageViewItem* cell) {
    if (!cell || !cell->getData()) return;
    HideoutDateHistoryDetailPopup* popup = HideoutDateHistoryDetailPopup::createFromCcb();
    if (!popup) return;
    // The popup's callback holds its own share of the entry and captures neither the cell nor the
    // layer. It stays valid after a tab change has cleared entryList and rebuilt the cells.
    std::shared_ptr<HideoutDateHistoryPageViewItemData> entry = cell->getData();
    auto data = std::make_shared<HideoutDateHistoryDetailPopupData>();
    data->dateStoryId = entry->dateStoryId;
    data->spotName = entry->spotName;
    data->backgroundName = entry->backgroundImage;
    data->datePresentList = entry->presentList;
    popup->_reminisceCallback = [entry] {
        auto* parameter = new ScenarioSecondLayerParameter();
        parameter->storyId = entry->dateStoryId;
        // Names this history as the scene to follow the story.
        parameter->nextSceneType = SCENE_HIDEOUT_DATE_HISTORY;
        parameter->campaignId = 1;
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_SCENARIO_SECOND_TOP, parameter));
    };
    popup->setData(data);
    // The popup has to be a direct child of this layer: keyBackClicked searches only the direct
    // children for it.
    addChild(popup, kPopupZOrder);
    popup->open();
}

void HideoutDateHistoryLayer::keyBackClicked(engine::Event* event) {
    if (!touchEnabled) return;
    // An open detail popup takes the back key itself: the screen must not leave under it.
    for (engine::Node* child : getChildren())
        if (dynamic_cast<HideoutDateHistoryDetailPopup*>(child)) return;
    if (event) event->stopPropagation();
    // The cast selects the caption overload among those the using-declaration brings in. Null is
    // fine because that method does not use its argument.
    pressedBack(static_cast<HideoutCaption*>(nullptr));
}

void HideoutDateHistoryLayer::pressedBack(HideoutCaption* caption) {
    (void)caption;
    // The caption's button stays live while it hides: a second press must not leave again.
    if (!touchEnabled) return;
    playSE("11002");
    // The scene change waits until the caption is hidden. The callback captures nothing, so it
    // does not depend on this layer's members.
    leaveAfterCaption([] {
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(SCENE_HIDEOUT_DATE_TOP, nullptr));
    });
}
