/*
 * Shows the rewards of an event on two tabs, event rewards (0) and ranking rewards (1), both read
 * from one request object. onEnter sets the heading and asks for the first list; a tab press goes
 * through openTab, which shows a list already held or asks for it. Requests on their way are
 * listed in _waitingOn, and a reply is drawn for _selectedTab by createViewEvent or
 * createViewRanking. These fill their scroll view once, from the bottom up, and finishView then
 * sets its height and scroll bar. Leaving stores _nextSceneType and waits for the caption to end.
 */
#include "Classes/pelmora/Scene/event/EventRewardLayer.h"

#include <algorithm>

#include "Classes/pelmora/Scene/event/EventPrinceLines.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"

#include <cmath>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/Config/ConfigEventReward.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/event/MEventCardCustomDao.h"
#include "Classes/pelmora/data/event/MEventCardVoiceDao.h"
#include "Classes/pelmora/data/event/MEventPointRewardCustomDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

const std::string& EventRewardLayer::kApiPath = reqpath::RankingEventReward::rewardList;

namespace {

using R = PartsBaseReader;

using cnlang::lang;

const MEventCard* featuredPrince() {
    return eventprince::featured(EventCardType::RewardPrince);
}

// A list entry that is no map is a malformed reply: it reads as an empty one, and says so.
void warnIfNoMap(const engine::Value& entry, const char* what) {
    if (entry.getType() != engine::Value::Type::MAP)
        engine::log(engine::LogLevel::Warn, "EventRewardLayer: a %s of the reply is not a map", what);
}

} // namespace

EventRewardLayer::EventRewardLayer() = default;

// The request object is reference counted and may live longer than the layer, so it must stop
// pointing here before the layer goes.
EventRewardLayer::~EventRewardLayer() {
    if (_eventReward) _eventReward->setDelegate(nullptr);
}

bool EventRewardLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// btnEvent is the one selector offered, and only when the layer itself is the target.
engine::SEL_CCControlHandler EventRewardLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<EventRewardLayer> kButtons[] = {
        {"btnEvent:", &EventRewardLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

namespace {
// Whether the tabs are offered: not for a point event, and only when the event has both point
// and ranking rewards.
bool offersTabs() {
    ConfigEvent* event = ConfigEvent::getInstance();
    if (event->getPlanEventType() == 3) return false;
    const auto kind = static_cast<EventPointType>(0);
    const auto points =
        MEventPointRewardCustomDao::selectByRewardType(event->getEventId(), kind, RewardType::Point);
    const auto ranks =
        MEventPointRewardCustomDao::selectByRewardType(event->getEventId(), kind, RewardType::Ranking);
    return points.begin() != points.end() && ranks.begin() != ranks.end();
}
} // namespace

// Hides "node_top" until a reply has been drawn and makes the request object that request() and
// the tab buttons depend on. The menu callback stores the scene before hiding the caption, whose
// end reads it.
void EventRewardLayer::showHeading(int princeImageKind) {
    auto menu = [this](PelmoraSceneType type) {
        _nextSceneType = type;
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, menu);
    showStatusBar(true, 0.5f, 0.2f, menu, true);
    setCaption(SCENE_EVENT_REWARD, true, this);
    setNodeVisible("node_top", false);
    const MEventCard* prince = featuredPrince();
    if (prince)
        if (auto* sprite = getObjectAs<engine::Sprite>("img_prince"))
            PelmoraResourceUtil::setCardFullImage(sprite, prince->cardId, princeImageKind);
    _voiceLines = eventprince::lines(prince);
    if (!_eventReward) _eventReward = engine::createAutoreleased<ConfigEventReward>();
}

// Gives the empty string for a press that must do nothing: no button, a page already moving, or a
// touch event other than a release. A release outside the button counts too. The sound is played
// once the guards are passed.
std::string EventRewardLayer::pressedButton(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!sender || getIsMovePage() || !button) return {};
    if (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside) return {};
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    return button->getName();
}

void EventRewardLayer::openTab(int tab, const engine::ValueVector& list, const std::function<void()>& show,
                               const std::function<void()>& ask) {
    // A list of the same request object on its way would be read as this tab's: the press
    // waits for it.
    if (isWaitingFor(tab)) return;
    // Set before either branch, because the views, the voice line and the scroll bars read the
    // selected tab, and so does the reply when it arrives.
    _selectedTab = tab;
    // Emptiness is the sign that a list has not been loaded, so a tab whose reply had no entries
    // asks again when pressed.
    if (!list.empty())
        show();
    else
        ask();
}

void EventRewardLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    // The heading has to come before request(1), which uses the request object made there without
    // a null check.
    showHeading(2302);
    setupButton();
    request(1);
}

// The object is shared by both lists, and the type set here decides which one is asked for:
// btnEvent uses 1 for the event tab and 2 for the ranking tab.
void EventRewardLayer::request(int rewardType) {
    _eventReward->setDelegate(this);
    _eventReward->setPlanEventType(1);
    _eventReward->setRewardType(rewardType);
    sendWaited(_eventReward.get(), kApiPath);
}

bool EventRewardLayer::isWaitingFor(int) const {
    return isWaitingOn(_eventReward.get());
}

// Compares addresses and does not look into the object, so the list may hold plain pointers. A
// null request is not waited for.
bool EventRewardLayer::isWaitingOn(const engine::Ref* request) const {
    return request && std::find(_waitingOn.begin(), _waitingOn.end(), request) != _waitingOn.end();
}

void EventRewardLayer::sendWaited(ConfigBase* request, const std::string& apiPath) {
    if (!request) return;
    // Listed before the send, so that an answer handled during the call would find the entry and
    // remove it. The check keeps a request from being listed twice.
    if (!isWaitingOn(request)) _waitingOn.push_back(request);
    request->sendTo(apiPath, false, false);
}

// Removing a request that is not listed, or a null one, changes nothing, so callers need not check
// first.
void EventRewardLayer::answered(const engine::Ref* request) {
    _waitingOn.erase(std::remove(_waitingOn.begin(), _waitingOn.end(), request), _waitingOn.end());
}

void EventRewardLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// A first choice from the master data, made before the reply; eventConnectionEnd may overrule it
// once the lists are known.
void EventRewardLayer::setupButton() {
    const bool tabs = offersTabs();
    setNodeVisible("node_event", tabs);
    setNodeVisible("node_ranking", tabs);
}

void EventRewardLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // Comes before the base class's handling: if that sends the request again, requestSentAgain
    // lists it anew, and a later removal would lose that wait.
    answered(request);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// The error cleared the wait so that a tab can ask again; a retry of the same request waits
// once more, or a tab pressed meanwhile would have the retried list read as its own.
void EventRewardLayer::requestSentAgain(engine::Ref* request) {
    if (request && !isWaitingOn(request)) _waitingOn.push_back(request);
}

void EventRewardLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    // A retry of another object's request waits too; its end takes it off, or it stays listed.
    answered(request);
    answered(_eventReward.get());
    if (!_eventReward) return;
    // A reply with a failure code is treated as a connection error. The wait is already over at
    // this point, so the tab can be pressed again.
    if (_eventReward->getResultCode() != 0) {
        PelmoraCoreLayer::eventConnectionError(apiPath, _eventReward.get());
        return;
    }
    const int type = ConfigEvent::getInstance()->getPlanEventType();
    // For type 1 the reply decides: without ranking rewards there is nothing to switch to, and
    // both tab buttons go. Type 3 hides them in either case; for other types the choice of
    // setupButton stands.
    if (type == 1) {
        const bool ranks = !_eventReward->getRewardListRanking().empty();
        setNodeVisible("node_event", ranks);
        setNodeVisible("node_ranking", ranks);
    } else if (type == 3) {
        setNodeVisible("node_event", false);
        setNodeVisible("node_ranking", false);
    }
    if (_selectedTab == 0)
        createViewEvent();
    else
        createViewRanking();
    setNodeVisible("node_top", true);
}

void EventRewardLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    // An ignored press gives an empty name and falls through both comparisons below.
    const std::string name = pressedButton(sender, event);
    // The request object comes with the layout's views: a layer without them has no lists.
    if (!_eventReward) return;
    if (name == "btn_event")
        openTab(
            0, _eventReward->getRewardListEvent(), [this] { createViewEvent(); }, [this] { request(1); });
    else if (name == "btn_ranking")
        openTab(
            1, _eventReward->getRewardListRanking(), [this] { createViewRanking(); }, [this] { request(2); });
}

void EventRewardLayer::updateVoice() {
    if (_voiceLines.empty()) {
        setText("txt_wards", "");
        setNodeVisible("node_message", false);
        return;
    }
    const std::size_t index = static_cast<std::size_t>(6 + _selectedTab);
    const std::string line = _selectedTab >= 0 && index < _voiceLines.size() ? _voiceLines[index] : "";
    setText("txt_wards", line);
    setNodeVisible("node_message", !line.empty());
}

// Switches to the view and returns it only if it still has to be filled. Null means that it is
// missing or already filled, so callers must finish their texts and buttons before they stop on
// null. _selectedTab has to be set beforehand, as the voice line and the bars follow it.
engine::ScrollView* EventRewardLayer::openView(const char* view, std::initializer_list<const char*> others,
                                               std::span<SpriteBuilderScrollBar* const> bars) {
    updateVoice();
    setNodeVisible(view, true);
    for (const char* other : others)
        setNodeVisible(other, false);
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i]) bars[i]->setVisible(static_cast<int>(i) == _selectedTab);
    auto* scroll = getObjectAs<engine::ScrollView>(view);
    if (!scroll || scroll->getTag() == kFilledTag) return nullptr; // filled once for the screen's life
    // The tag is the only record that the view was filled; without it, going back to a tab would
    // stack its rows a second time.
    scroll->setTag(kFilledTag);
    if (engine::Node* container = scroll->getContainer()) container->setColor(engine::Color3B::WHITE);
    engine::Size size = scroll->getViewSize();
    // The view grows by the height "node_base" has beyond "node_position": with 480 and 400, a 300
    // high view becomes 380.
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_position");
    scroll->setViewSize(size);
    scroll->setDelegate(this);
    scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    return scroll;
}

// Puts a node centred on top of what is already stacked and moves y to its upper edge. In a 320
// wide view a 280 wide row starts at x 20; with y 120 and a height of 60.5 the next node starts at
// 180, as the fraction is cut to keep positions on whole units.
void EventRewardLayer::stack(engine::ScrollView* view, engine::Node* node, float& y) {
    if (!node || !view->getContainer()) return;
    const float w = view->getViewSize().width;
    node->setAnchorPoint(engine::Vec2(0, 0));
    node->setPosition((w - node->getContentSize().width) * 0.5f, y);
    view->getContainer()->addChild(node, 1, 1);
    y = std::trunc(y + node->getContentSize().height);
}

void EventRewardLayer::stackGroups(engine::ScrollView* view, const engine::ValueVector& groups, bool received,
                                   float& y) {
    // Goes backwards because y grows upwards: the last group is placed at the bottom and the first
    // one ends at the top of the list.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        warnIfNoMap(*group, "reward group");
        const engine::ValueMap& g = group->asValueMap(); // an empty map for a malformed entry
        for (const engine::Value& reward : R::getDataVec(g, "rewardList")) {
            warnIfNoMap(reward, "reward");
            EventRewardItem* row = EventRewardItem::createFromFile();
            if (!row) continue;
            // The received flag belongs to the group, so its rewards share it, and it counts only
            // when the caller passes received as true.
            row->setDispData(reward.asValueMap(), R::getDataStr(g, "rewardText"),
                             received && R::getDataInt(g, "rewardGetFlg") != 0);
            stack(view, row, y);
        }
    }
}

void EventRewardLayer::stackBands(engine::ScrollView* view, const engine::ValueVector& bands, bool received,
                                  float& y) {
    // Backwards for the same reason as in stackGroups. A band's title is stacked after its rewards
    // and so stands above them.
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        warnIfNoMap(*band, "ranking band");
        const engine::ValueMap& b = band->asValueMap(); // an empty map for a malformed entry
        for (const engine::Value& reward : R::getDataVec(b, "rewardList")) {
            warnIfNoMap(reward, "reward");
            EventRewardItem* row = EventRewardItem::createFromFile();
            if (!row) continue;
            // The text is left empty because the band's title carries it. createViewRanking passes
            // received as false, so these rows get false whatever rewardGetFlg says.
            row->setDispData(reward.asValueMap(), "", received && R::getDataInt(b, "rewardGetFlg") != 0);
            stack(view, row, y);
        }
        if (auto* title =
                dynamic_cast<EventRewardTitle*>(PartsBase::loadUI("ccbi/parts/event/EventRewardTitle"))) {
            title->setDispData(R::getDataStr(b, "rewardText"));
            const float before = y;
            stack(view, title, y);
            // Replaces the step made by stack with one that leaves a gap of 20 above the title:
            // from 130 with a 24 high title, y becomes 174 instead of 154.
            y = std::trunc(before + title->getContentSize().height + 20);
        }
    }
}

// Must run after the last stack call, since height is the final y and fixes the size of the
// content.
void EventRewardLayer::finishView(engine::ScrollView* view, float height,
                                  std::span<SpriteBuilderScrollBar*> bars) {
    view->setContentSize(engine::Size(view->getContentSize().width, height));
    // Starts the list at its top, because offset 0 would show the bottom. Content 900 high in a
    // 400 high view gets offset -500; content of 300 gets +100, which hangs it from the upper
    // edge, and the check below then skips the bar.
    view->setContentOffset(engine::Vec2(0, -(height - view->getViewSize().height)), false);
    if (view->getContentOffset().y >= 0) return;
    SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile();
    if (!bar) return;
    bar->init(view, 0);
    bar->setPosition(view->getPositionX() + engine::Director::getInstance()->getWinSize().width - 5,
                     view->getPositionY());
    addChildObject("node_position", bar);
    // Without "node_position" nothing holds the bar past this frame: it is not kept.
    const auto tab = static_cast<std::size_t>(_selectedTab);
    if (bar->getParent() && tab < bars.size()) bars[tab] = bar;
}

void EventRewardLayer::createViewEvent() {
    setText("txt_title", lang("00480"));
    // Reads the points from the shared event config, not from the reply, and does so each time the
    // tab is shown, even when its rows are already in place.
    setText("txt_ranking",
            PelmoraFormat::format(
                "%lldpt", R::getDataLL(ConfigEvent::getInstance()->getNextPointRewardDto(), "currentPoint")));
    engine::ScrollView* view = openView("scroll_reward", {"scroll_ranking"}, _scrollBars);
    // The shown tab's button is disabled and the other enabled. This stands before the null check
    // so that it also happens when the view was filled earlier.
    setBtnEnable("btn_event", false);
    setBtnEnable("btn_ranking", true);
    if (!view) return;
    float y = 0;
    stackGroups(view, _eventReward->getRewardListEvent(), true, y);
    // Stacked last and therefore shown above the reward groups. If its layout cannot be loaded,
    // stack is skipped and the list simply ends with the first group.
    if (auto* footer =
            dynamic_cast<EventRewardNextItem*>(PartsBase::loadUI("ccbi/parts/event/EventRewardNextItem"))) {
        footer->dispData(false);
        stack(view, footer, y);
    }
    finishView(view, y, _scrollBars);
}

void EventRewardLayer::createViewRanking() {
    setText("txt_title", lang("00481"));
    const int rank = ConfigEvent::getInstance()->getMyRanking();
    // Rank 0 means unranked and gets a text without a number.
    setText("txt_ranking", rank != 0
                               ? PelmoraFormat::format(lang("00482"), R::longToStringWithComma(rank, false))
                               : lang("00483"));
    engine::ScrollView* view = openView("scroll_ranking", {"scroll_reward"}, _scrollBars);
    setBtnEnable("btn_ranking", false);
    setBtnEnable("btn_event", true);
    if (!view) return;
    float y = 0;
    stackBands(view, _eventReward->getRewardListRanking(), false, y);
    finishView(view, y, _scrollBars);
}

// Uses the same featured prince as the heading, so the card fetched here is the one shown there.
// Without a prince nothing is registered and no download is started.
void EventRewardLayer::startPreloadResource() {
    if (const MEventCard* prince = featuredPrince()) {
        ResourcePreloader* preloader = getResourcePreloader();
        preloader->registerCard(prince->cardId, 1, false);
        preloader->download([] {}, true, true);
    }
}

bool EventRewardLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void EventRewardLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // A view other than "scroll_reward" counts as the ranking tab. The bar may be null, either
    // because the content fits or because finishView is still setting the offset before it makes
    // one.
    const std::size_t i = view == getObject("scroll_reward") ? 0 : 1;
    if (_scrollBars[i]) _scrollBars[i]->scrollViewDidScroll(view);
}

// An open popup is closed first and the screen stays; the next press leaves. pressedBack is given
// null here and does not use its caption.
void EventRewardLayer::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void EventRewardLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Stored before hideCaption, as the scene change reads it when the caption has gone.
    _nextSceneType = SCENE_EVENT_TOP;
    hideCaption();
}

void EventRewardLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// The single place where this layer changes the scene, for the menus and the back button alike;
// each has set _nextSceneType beforehand.
void EventRewardLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}
