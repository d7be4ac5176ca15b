/*
 * Shows the reward list of a coin event. Entering chooses the event, puts up a cover and sends the
 * request; a good reply fills the header and the two row vectors, then builds the table and shows
 * it. The table callbacks work from those vectors by position: once rows, one separator, super
 * rows. Two static fields carry the scroll position over a visit to the prince detail scene, since
 * a new layer may be showing the list afterwards. The order on a reply matters, because the table
 * needs both the rows and the offset that setDispItems prepares.
 */
#include "Classes/pelmora/Scene/event/EventCoinRewardLayer.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include <algorithm>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventReward.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/navigation/EventCoinRewardLayerParameter.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableViewCell.h"

const std::string& EventCoinRewardLayer::kApiPath = reqpath::EventCoinRewardLayer::url;

// Holds one of two things: on a fresh visit the distance worked out by markNextRewards, on a
// return the table's own content offset. _keepScrollOffsetY tells which.
float EventCoinRewardLayer::_scrollOffsetY = 0;
bool EventCoinRewardLayer::_keepScrollOffsetY = false;

namespace {

using R = PartsBaseReader;

constexpr const char* kCellLayout = "ccbi/parts/event/eventReward/EventCoinRewardCell";
constexpr const char* kSeparatorLayout = "ccbi/parts/event/eventReward/EventCoinRepeatRewardText";

using cnlang::lang;

std::string comma(std::int64_t v) {
    return PartsBaseReader::longToStringWithComma(v, false);
}

// The coin's icon; an item outside its validity window shows the null item's.
std::string coinIcon(const engine::ValueMap& count) {
    const MItem& item = MItemDao::selectById(R::getDataLL(count, "itemId"));
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // Only an item with both dates has a window; if either is empty the item's own icon is used
    // without a date check.
    const bool windowed = !item.validStartDate.empty() && !item.validEndDate.empty();
    if (windowed && !DateUtil::isStillValidNow(now, item.validStartDate, item.validEndDate))
        return PelmoraResourceUtil::getJewelImagePath(MItemDao::NullObject,
                                                      PelmoraResourceUtil::JEWEL_IMAGE_SMALL);
    return PelmoraResourceUtil::getJewelImagePath(item, PelmoraResourceUtil::JEWEL_IMAGE_SMALL);
}

} // namespace

EventCoinRewardLayer::EventCoinRewardLayer() = default;

EventCoinRewardLayer::~EventCoinRewardLayer() {
    // The request may be held elsewhere and outlive this layer, so it must not keep a pointer to
    // it as its delegate.
    if (_coinReward) _coinReward->setDelegate(nullptr);
}

void EventCoinRewardLayer::resetForTests() {
    _scrollOffsetY = 0;
    _keepScrollOffsetY = false;
}

void EventCoinRewardLayer::setSceneParameter(const EventCoinRewardLayerParameter* parameter) {
    _hasParameter = parameter != nullptr;
    _planEventId = parameter ? parameter->planEventId : 0;
}

// Counts the received rows ahead of the first open one and turns them into a scroll distance. Two
// received rows give 176 - 33 = 143 and no shift; none received gives 0 and a shift of -13.
// Received rows after the first open one do not count.
EventCoinRewardLayer::Opening EventCoinRewardLayer::markNextRewards(std::vector<EventReward>& once,
                                                                    std::vector<EventReward>& super,
                                                                    const std::vector<bool>& superNext) {
    int count = 0;
    bool searching = true;
    for (EventReward& row : once) {
        row.nextRewardFlg = false;
        // The loop runs on instead of breaking so that old marks on the later rows are cleared
        // too.
        if (!searching) continue;
        if (row.rewardGetFlg) {
            ++count;
        } else {
            row.nextRewardFlg = true;
            searching = false;
        }
    }
    // `searching` is still true only if no once row is open, which includes an empty once list. A
    // super row without a matching superNext element stays unmarked.
    for (std::size_t i = 0; i < super.size(); ++i)
        super[i].nextRewardFlg = searching && i < superNext.size() && superNext[i];
    Opening opening;
    // 88 is the height tableCellSizeForIndex gives a reward row; the two have to change together.
    opening.scroll = 88.0f * static_cast<float>(count);
    if (opening.scroll > 33) opening.scroll -= 33;
    if (count == 0) opening.rowShift = -13;
    return opening;
}

void EventCoinRewardLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    showMenusAndCaption(SCENE_EVENT_REWARD);
    MPlanEvent event;
    if (_hasParameter) {
        event = MPlanEventDao::selectById(_planEventId);
    } else {
        const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
        // Without a parameter, the first event of type 4 running now is used, with both ends of
        // its period included. If there is none, `event` keeps its defaults.
        for (auto [it, end] = MPlanEventDao::selectAll(); it != end; ++it)
            if (it->second.planEventType == 4 &&
                DateUtil::timeValueOf(it->second.planEventStartDate) <= now &&
                now <= DateUtil::timeValueOf(it->second.planEventEndDate)) {
                event = it->second;
                break;
            }
    }
    if (caption)
        caption->setCaptionName(
            event.basePlanEventId < 1 ? lang("00498") : PelmoraFormat::format(lang("00497"), event.halfName));
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    loadEventBackground(event.backgroundImgFile);
    if (!_coinReward) _coinReward = engine::createAutoreleased<ConfigEventReward>();
    // The delegate is set before sendTo so that the reply finds its way back to this layer.
    _coinReward->setDelegate(this);
    // An event named by the parameter goes into the request, and leaving returns to the previous
    // scene. Otherwise the request carries only the types set below, and leaving goes to the event
    // top.
    if (_hasParameter) {
        _coinReward->setPlanEventId(_planEventId);
        _nextSceneType = ApplicationManager::getInstance()->getPreviousSceneId();
    } else {
        _nextSceneType = SCENE_EVENT_TOP;
    }
    _coinReward->setPlanEventType(4);
    _coinReward->setRewardType(3);
    _coinReward->sendTo(kApiPath);
}

void EventCoinRewardLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void EventCoinRewardLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (apiPath == kApiPath) {
        auto* config = dynamic_cast<ConfigBase*>(request);
        if (config && config->getResultCode() != 0) {
            // A refusal is not an empty list.
            hideLoadingConnect();
            PelmoraCoreLayer::eventConnectionError(apiPath, request);
            return;
        }
        // The rows must be in place before the table is made, because it asks for their number and
        // sizes. The scroll offset is settled here too, before createTableView passes it on.
        setDispItems();
        createTableView();
        showList();
    }
    // A reply for another path changes nothing in the list but still takes the cover down.
    hideLoadingConnect();
}

void EventCoinRewardLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // The entering's cover is opaque and only a reply takes it down: an error popup closed
    // without a retry would leave the screen black and dead under it.
    hideLoadingConnect();
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

void EventCoinRewardLayer::setDispItems() {
    // The conditional yields a temporary, which binding to `coin` keeps alive until the method
    // ends; everything below reads from it.
    const engine::ValueMap& coin = _coinReward ? _coinReward->getCoinReward() : engine::ValueMap();
    const engine::ValueMap& status = R::getDataMap(coin, "coinEventStatusDto");
    const engine::ValueMap& first = R::getDataMap(status, "firstCoinCountDto");
    const engine::ValueMap& second = R::getDataMap(status, "secondCoinCountDto");
    const MPlanEvent event = MPlanEventDao::selectById(_planEventId);
    // The two halves of an event share a basePlanEventId, and the first half is the one whose own
    // id equals it. With base 500 and halves 500 and 501, opening 501 finds 500 as partner and
    // puts the partner's name first.
    if (event.basePlanEventId != 0) {
        MPlanEvent partner;
        for (auto [it, end] = MPlanEventDao::selectAll(); it != end; ++it)
            if (it->second.basePlanEventId == event.basePlanEventId &&
                it->second.planEventId != event.planEventId) {
                partner = it->second;
                break;
            }
        const bool firstHalf = event.planEventId == event.basePlanEventId;
        setText("firstHalfName", firstHalf ? event.halfName : partner.halfName);
        setText("secondHalfName", firstHalf ? partner.halfName : event.halfName);
        setText("txt_event_first_coin_count", comma(R::getDataLL(first, "count")));
        setText("txt_event_second_coin_count", comma(R::getDataLL(second, "count")));
        setImg("ico_gacha_first_coin", coinIcon(first));
        setImg("ico_gacha_second_coin", coinIcon(second));
        setNodeVisible("twiceHeader", true);
    } else {
        setText("txt_event_coin_count", comma(R::getDataLL(first, "count")));
        setImg("ico_gacha_coin", coinIcon(first));
        setNodeVisible("onceHeader", true);
    }
    _onceRewards = readEventRewardRows(R::getDataVec(coin, "rewardList"), true);
    _superRewards.clear();
    std::vector<bool> superNext;
    // Entries are read one at a time because one entry may not give exactly one row, and its next
    // flag belongs to each row it gives. Entries of two rows and one row, flagged 1 and 0, make
    // superNext true, true, false, in step with _superRewards.
    for (const engine::Value& value : R::getDataVec(coin, "superRewardList")) {
        const std::vector<EventReward> rows = readEventRewardRows(engine::ValueVector{value}, false);
        const bool next = value.getType() == engine::Value::Type::MAP &&
                          R::getDataInt(value.asValueMap(), "nextRewardFlg") == 1;
        for (const EventReward& row : rows) {
            _superRewards.push_back(row);
            superNext.push_back(next);
        }
    }
    const Opening opening = markNextRewards(_onceRewards, _superRewards, superNext);
    // On a return from the detail scene the stored offset stands. createTableView clears the flag
    // afterwards, so this test has to come first.
    if (!_keepScrollOffsetY) _scrollOffsetY = opening.scroll;
    _rowShift = opening.rowShift;
}

ssize_t EventCoinRewardLayer::numberOfCellsInTableView(engine::TableView*) {
    // The extra cell is the separator, present even when both lists are empty. Five once rows and
    // three super rows make nine cells, with the separator at 5 and the super rows at 6 to 8.
    return static_cast<ssize_t>(_onceRewards.size() + _superRewards.size() + 1);
}

engine::Size EventCoinRewardLayer::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    return engine::Size(320, idx == static_cast<ssize_t>(_onceRewards.size()) ? 70 : 88);
}

engine::TableViewCell* EventCoinRewardLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    const bool reused = cell != nullptr;
    // A reused cell may have held a separator or another reward, so its content is dropped and
    // loaded anew.
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    const ssize_t n = static_cast<ssize_t>(_onceRewards.size());
    const EventReward* reward = nullptr;
    bool super = false;
    if (idx < n) {
        reward = &_onceRewards[static_cast<std::size_t>(idx)];
    } else if (idx > n && idx - n - 1 < static_cast<ssize_t>(_superRewards.size())) {
        reward = &_superRewards[static_cast<std::size_t>(idx - n - 1)];
        super = true;
    }
    // The next reward's cell is drawn above its neighbours, so that what reaches past its edges is
    // not covered. Setting 0 for the others matters because a reused cell may have been a marked
    // one before.
    if (reused && cell->getParent())
        cell->getParent()->reorderChild(cell, reward && reward->nextRewardFlg ? 100 : 0);
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(reward ? kCellLayout : kSeparatorLayout));
    // The table still needs a cell when the layout does not load, so an empty one is returned.
    if (!part) return cell;
    part->setAnchorPoint(engine::Vec2(0.5f, 0));
    cell->addChild(part);
    if (!reward) {
        part->setPosition(table->getContentSize().width * 0.5f, part->getPositionY() + _rowShift / 3);
        return cell;
    }
    // With a shift of -13, once rows move by -13, the separator by about -4.3 and super rows by
    // +6.5.
    part->setPosition(part->getContentSize().width * 0.5f,
                      part->getPositionY() + (super ? -_rowShift * 0.5f : _rowShift));
    const int remain =
        R::getDataInt(R::getDataMap(_coinReward->getCoinReward(), "coinEventStatusDto"), "gachaRemainCount");
    const std::string next = remain < 1 ? lang("10543") : PelmoraFormat::format(lang("00501"), remain);
    EventRewardRowStyle style;
    style.longNameFontSize = 12;
    style.styleNamePrefix = true;
    style.cardOrStyle = true;
    style.superRow = super;
    style.storyAsName = true;
    style.countTextId = "00500";
    fillEventRewardRow(part, *reward, style, next, [this](std::int64_t id) { openPrinceDetail(id); });
    return cell;
}

// Saves the scroll position for the way back before changing scene; the flag makes the next
// setDispItems leave it alone.
void EventCoinRewardLayer::openPrinceDetail(std::int64_t cardId) {
    float offset = _tableView ? _tableView->getContentOffset().y : 0;
    if (offset == 0) offset = -0.1f; // read as an offset to restore
    _scrollOffsetY = offset;
    _keepScrollOffsetY = true;
    auto* parameter = new PrinceDetailLayerParameter();
    parameter->dispType = PrinceDetailLayerParameter::kDispRewardPreview;
    parameter->targetId = cardId;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_DETAIL, parameter));
}

void EventCoinRewardLayer::createTableView() {
    const bool keep = _keepScrollOffsetY;
    // Cleared on every way out: left set by a list that could not be made, the next fresh visit
    // would be taken for a return and open at a stale offset.
    _keepScrollOffsetY = false;
    addListView(listSize(), _tableView, _scrollOffsetY, keep);
}

void EventCoinRewardLayer::showList() {
    // There is no table until a good reply has come, and none if it could not be made.
    if (!_tableView) return;
    _tableView->setVisible(true);
    _tableView->showListItem();
}

void EventCoinRewardLayer::hideList() {
    if (_tableView) _tableView->hideListItem();
}

void EventCoinRewardLayer::forgetKeptScrollOffset() {
    // The stored offset may stay as it is: with the flag down, the next setDispItems overwrites
    // it.
    _keepScrollOffsetY = false;
}
