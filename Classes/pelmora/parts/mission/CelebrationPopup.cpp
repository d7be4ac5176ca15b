/*
 * Shows the pass purchase offer and drives it from its opening timeline to its removal. Entering
 * the scene fetches the unlock rewards, builds or reloads the table that shows them and starts
 * "start"; the cancel button starts "end", whose completion detaches the popup. The popup is
 * itself the table's data source, so cell calls read the reward vector it holds. The caller
 * supplies the purchase through setData and hears of payment and finished timelines through two
 * callbacks.
 */
#include "Classes/pelmora/parts/mission/CelebrationPopup.h"

#include "Classes/pelmora/Config/CelebrationLogic.h"
#include "Classes/pelmora/Config/ConfigBpInfo.h"
#include "Classes/pelmora/Config/ConfigBpPurchase.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/mission/CelebrationItemNode.h"
#include "Classes/pelmora/parts/mission/CelebrationLoaders.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

static const layoutmembers::Contract* membersOfCelebrationPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("btnPayNormal", engine::ControlButton),
        LAYOUT_MEMBER("btnCancelNormal", engine::ControlButton),
        LAYOUT_MEMBER("txtRemainTime", engine::Label),
        LAYOUT_MEMBER("txtEndTime", engine::Label),
        LAYOUT_MEMBER("txtRemainLabel", engine::Label),
        LAYOUT_MEMBER("imgFlower", engine::Sprite),
        LAYOUT_MEMBER("itemBaseNode", engine::Node),
        LAYOUT_MEMBER("node_scroll", engine::Node),
    };
    // Both tables are function statics, so the returned pointer stays valid after the call.
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/mission/CelebrationPopup", kMembers,
                                                   true);
    return &kContract;
}
// This constant exists for its initialiser, which registers the member table during static
// initialisation. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool kCelebrationPopupRegistered =
    registerMemberContract<CelebrationPopup>(&membersOfCelebrationPopup);

CelebrationPopup* CelebrationPopup::create() {
    return engine::createAutoreleased<CelebrationPopup>();
}

CelebrationPopup* CelebrationPopup::createPopup() {
    // The part loaders are registered before the layout is read, so this comes first.
    registerCelebrationPartLoaders();
    auto* popup = dynamic_cast<CelebrationPopup*>(PartsBase::loadUI(kLayout));
    if (!popup) engine::log(engine::LogLevel::Error, "%s cannot be read as the celebration offer", kLayout);
    return popup;
}

CelebrationPopup::~CelebrationPopup() {
    // The table holds a plain pointer to this popup as its data source. This body runs before the
    // base destructor, while the table is still a child, so the pointer is cleared before the
    // rewards vector goes.
    if (_rewardTable) _rewardTable->setDataSource(nullptr);
}

engine::SEL_CCControlHandler CelebrationPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<CelebrationPopup> kButtons[] = {
        {"onClickedPayButton", &CelebrationPopup::onClickedPayButton},
        {"onClickedCancelButton", &CelebrationPopup::onClickedCancelButton},
    };
    // The popup's own two names are tried first; any other name goes on to the base.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void CelebrationPopup::onEnter() {
    PartsBase::onEnter();
    // The screen under the offer takes no touch while it is up.
    auto* blocker = engine::EventListenerTouchOneByOne::create();
    blocker->setSwallowTouches(true);
    // Returning true claims the touch, and together with swallowing this keeps it from listeners
    // of lower priority.
    blocker->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(blocker, this);
    // Fetched on each entry, while the table is built once. The reloadData below makes a kept
    // table read the new vector, so it must follow this line.
    _unlockRewards = CelebrationLogic::getUnlockRewardDatas();
    if (!_rewardTable) {
        if (engine::Node* scroll = getObject("node_scroll")) {
            // Whatever the layout placed in the scroll node is cleared before the table takes its
            // place.
            scroll->removeAllChildren();
            _rewardTable = engine::TableView::create(this, scroll->getContentSize());
            if (_rewardTable) {
                _rewardTable->setDirection(engine::ScrollView::Direction::VERTICAL);
                _rewardTable->setDelegate(this);
                _rewardTable->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
                _rewardTable->setName("celebrationRewardList");
                scroll->addChild(_rewardTable);
            }
        }
    }
    if (_rewardTable) _rewardTable->reloadData();
    openPopup();
}

void CelebrationPopup::onExit() {
    PartsBase::onExit();
    // onEnter adds a new blocker each time, so without this removal a popup that is entered again
    // would gather listeners.
    getEventDispatcher()->removeEventListenersForTarget(this);
}

ssize_t CelebrationPopup::numberOfCellsInTableView(engine::TableView*) {
    // Division rounded up, so a part-filled last row still gets a cell: 11 rewards give (11 + 4) /
    // 5 = 3 rows, 10 give 2 and none give 0.
    return static_cast<ssize_t>((_unlockRewards.size() + kItemsPerRow - 1) / kItemsPerRow);
}

// Fills one row of up to five items. Items stay in their cell under tags 100 to 104, so a reused
// cell gets new data instead of new nodes, and every slot must be set or hidden on each call.
engine::TableViewCell* CelebrationPopup::tableCellAtIndex(engine::TableView* table, ssize_t row) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    for (int i = 0; i < kItemsPerRow; ++i) {
        auto* item = dynamic_cast<CelebrationItemNode*>(cell->getChildByTag(kItemTag + i));
        if (!item) {
            item = CelebrationItemNode::createFromFile();
            // An item that cannot be made leaves its slot empty; the rest of the row is still
            // filled.
            if (!item) continue;
            item->setTag(kItemTag + i);
            // The five slots start at x = 6, 46, 86, 126 and 166 in a cell 220 wide.
            item->setPosition(engine::Vec2(6.0f + 40.0f * static_cast<float>(i), 2.0f));
            cell->addChild(item);
        }
        // Row 2, slot 1 is entry 2 * 5 + 1 = 11. With 11 rewards (entries 0 to 10) that slot is
        // past the end and is hidden.
        const std::size_t entry = static_cast<std::size_t>(row) * kItemsPerRow + static_cast<std::size_t>(i);
        if (row < 0 || entry >= _unlockRewards.size()) {
            // A reused cell may still show a reward here from its earlier row, so the slot is
            // hidden rather than just skipped.
            item->setVisible(false);
            continue;
        }
        const MBpRewardQoro& reward = _unlockRewards[entry];
        item->setVisible(true);
        item->setData(static_cast<int>(reward.objectType), reward.objectId, reward.amount, false, false);
    }
    return cell;
}

// Lays the purchase rewards from right to left, 40 apart: the first at x = 246, the second at 206.
// Items are added without removing earlier ones, so call it once per popup, after the layout has
// been loaded.
void CelebrationPopup::setData(const ConfigBpPurchase& purchase) {
    float x = 286.0f;
    engine::Node* base = getObject("itemBaseNode");
    for (const ConfigBpPurchase::BpQoroPucharseRewardDto& reward : purchase.getRewardDtoList()) {
        x -= 40.0f;
        CelebrationItemNode* item = CelebrationItemNode::createFromFile();
        // x has already moved, so an item that cannot be made leaves a gap and the others keep
        // their places.
        if (!item || !base) continue;
        item->setData(reward);
        item->setPosition(engine::Vec2(x, 6.0f));
        base->addChild(item);
    }
    // The flower sits 6 left of the last reward: at 200 after two rewards, or at 280 when the list
    // is empty.
    if (engine::Node* flower = getObject("imgFlower")) flower->setPositionX(x - 6.0f);
    const ConfigBpInfo* info = CelebrationLogic::getInstance()->getConfigBgInfo();
    // Without pass info the end is 0, which lies far in the past and brings up the end text.
    setRemainTime(info ? info->getEndDate() : 0);
}

// Shows the time left in its largest whole unit, rounded down. 90000 seconds give 1 with "02192",
// 7200 give 2 with "02194" and 3599 give 59 with "02193". The text is worked out once per call and
// does not count down by itself.
void CelebrationPopup::setRemainTime(std::int64_t end) {
    // The three nodes are first put in the counting state, so a call with a later end also undoes
    // an earlier end text.
    setNodeVisible("txtEndTime", false);
    setNodeVisible("txtRemainLabel", true);
    setNodeVisible("txtRemainTime", true);
    // The end comes from the reply: the difference is saturated, not wrapped.
    const std::int64_t s =
        saturate::sub<std::int64_t>(end, TimeSyncLogic::getInstance()->getSyncedUnixTime());
    std::int64_t value = 0;
    const char* unit = "02194";
    if (s > 86399) {
        value = s / 86400;
        unit = "02192";
    } else if (s <= 3599) {
        // Below 120 seconds the value is a fixed 1, which also keeps negative differences out of
        // the text. That count is hidden further down; 120 seconds still shows 2.
        value = s > 119 ? s / 60 : 1;
        unit = "02193";
    } else {
        value = s / 3600;
    }
    if (s <= 119) {
        // Two minutes or less, or over: the end text instead of a count.
        setNodeVisible("txtEndTime", true);
        setNodeVisible("txtRemainLabel", false);
        setNodeVisible("txtRemainTime", false);
    }
    // A far end date gives more days than an int holds: the count stops at the largest.
    setText("txtRemainTime", PelmoraFormat::format("%d%s", saturate::clamp<int>(value),
                                                   CCINIParserManager::getInstance()->getCNLang(unit)));
}

// A layout without the timeline never reports its end: the offer would keep its buttons off, or
// stay over the screen swallowing every touch, for good. Its end comes on the next frame instead.
void CelebrationPopup::openPopup() {
    _isOpened = true;
    DispUtils::PartsRunSequenceOrEnd(this, "start");
}

void CelebrationPopup::closePopup() {
    _isOpened = false;
    DispUtils::PartsRunSequenceOrEnd(this, "end");
}

// Both timelines finish here. "start" clears the flag that makes the cancel button ignore taps,
// and "end" detaches the popup before the callback runs, so the owner sees it already without a
// parent.
void CelebrationPopup::completedAnimationSequenceNamed(const char* sequence) {
    const std::string name = sequence ? sequence : "";
    // Kept across the removal: the owner may forget this popup in its callback.
    engine::RefPtr<CelebrationPopup> keep(this);
    if (name == "start") _isAnimating = false;
    if (name == "end") removeFromParent();
    if (_onAnimation) _onAnimation(name);
}

void CelebrationPopup::onClickedPayButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Payment is left to the caller: the popup stays open and may report further taps.
    if (_onPay) _onPay(this);
}

void CelebrationPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    // The flag is true from construction until "start" ends and again from the first accepted tap,
    // so a second tap cannot start "end" over.
    if (_isAnimating) return;
    _isAnimating = true;
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    closePopup();
}
