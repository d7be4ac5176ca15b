/*
 * Runs an exchange screen where prizes on three tabs are paid for with medals. Entry asks the
 * server for the exchange state; the reply fetches card images and displayStep then builds the
 * list of the current tab, other tabs being built when first chosen. A press on a cell leads
 * through a confirmation popup to the exchange request, whose reply refreshes the list and opens a
 * result popup or moves on to an animation scene. Prizes and medal counts are read from the shared
 * ConfigJewelExchangeTop, the chosen tab is static, and scroll positions are kept in the scene
 * parameter.
 */
#include "Classes/pelmora/Scene/event/EventPuzzleMissionExchangeLayer.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/MItemCustomDao.h"

#include <algorithm>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeExchange.h"
#include "Classes/pelmora/Config/ConfigJewelExchangeTop.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionExchangeCell.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangePopups.h"
#include "Classes/pelmora/parts/jewelExchange/JewelItemRow.h"
#include "Classes/pelmora/parts/jewelExchange/JewelPopups.h"
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiGrantItemPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiLimitBreakPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Popups are added as children under these names and found again by them: an open confirmation
// blocks a new exchange, and the back key closes the one it finds. The two result names are also
// handed to the base class.
constexpr const char* kConfirm = "popup_exchange_prize";
constexpr const char* kResult = "popup_exchange_result";
constexpr const char* kSetResult = "popup_exchange_set_result";
constexpr const char* kMedalDetail = "popup_medal_detail";

void se(const char* id) {
    PelmoraSoundManager::getInstance()->playSE(id, false, 0);
}

using cnlang::lang;

// The first node of that name below root, depth first.
engine::Node* findNamed(engine::Node* root, const std::string& name) {
    // A child is tested before its own subtree, and a subtree before the next sibling. With
    // children A and X, where A contains another X, the inner one is found. The root itself is not
    // tested and must not be null.
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

// A reference into the shared config, not a copy, so that each call sees the state held at that
// moment. The pointers returned by categoryOf and prizeAt lead into the same object.
const JewelExchangeInfo& info() {
    return ConfigJewelExchangeTop::getInstance()->jewelExchangeInfo;
}

} // namespace

// Shared by all instances and not reset on leaving, so the screen opens again on the tab last
// chosen unless resetTab sends displayStep back to the event tab.
int EventPuzzleMissionExchangeLayer::_dispType = DISP_EVENT;

EventPuzzleMissionExchangeLayer::EventPuzzleMissionExchangeLayer()
    : JewelExchangeLayerBase({SCENE_PUZZLE_MISSION_EXCHANGE, 6, kResult, kSetResult, 0.0f}) {
    // The configs are shared objects that outlive this layer. The destructor unhooks from the same
    // two, so a config added here must be added there as well.
    ConfigJewelExchangeTop::getInstance()->setDelegate(this);
    ConfigJewelExchangeExchange::getInstance()->setDelegate(this);
}

EventPuzzleMissionExchangeLayer::~EventPuzzleMissionExchangeLayer() {
    replytable::unhook(this,
                       {ConfigJewelExchangeTop::getInstance(), ConfigJewelExchangeExchange::getInstance()});
    // The tables are children in the node tree, which the base destructors release only after this
    // body. Their source is cleared first, or they would be left pointing at the sources deleted
    // below.
    for (PelmoraTableView* table : tableViews)
        if (table) table->setDataSource(nullptr);
    for (PelmoraTableViewDataSource* source : dataSources)
        delete source;
}

// Has to run before onEnter, which sends eventId with its request. The parameter itself is kept
// because scroll positions are written back into it; without one nothing is saved and lists open
// at their top.
void EventPuzzleMissionExchangeLayer::setSceneParameter(EventPuzzleMissionExchangeLayerParameter* parameter) {
    if (!parameter) return;
    sceneParameter = parameter;
    eventId = parameter->eventId;
    resetTab = parameter->resetTab;
}

namespace {
constexpr const char* kExchangeSource = "Classes/pelmora/Scene/event/EventPuzzleMissionExchangeLayer";
}

// A name that assignListedMember does not take from the contract below is reported as an assertion
// and refused. A null name is refused without a report.
bool EventPuzzleMissionExchangeLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name,
                                                                engine::Node* node) {
    if (!name) return false;
    if (assignListedMember(*this, layoutmembers::contractOf(this), name, node)) return true;
    layoutmembers::reportAssertion(kExchangeSource, __LINE__);
    return false;
}

// The nodes the layout binds, with their types. Each is looked up elsewhere in this code by the
// same string, so a renamed node has to be changed in the layout, here and at its uses.
static const layoutmembers::Contract* membersOfEventPuzzleMissionExchangeLayer() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("node_base", engine::Node),      LAYOUT_MEMBER("ccb_medal_bar", PartsBase),
        LAYOUT_MEMBER("node_event_tab", engine::Node), LAYOUT_MEMBER("node_fairy_tab", engine::Node),
        LAYOUT_MEMBER("node_other_tab", engine::Node), LAYOUT_MEMBER("node_position", engine::Node),
        LAYOUT_MEMBER("node_scroll", engine::Node),    LAYOUT_MEMBER("img_bg", engine::Sprite),
        LAYOUT_MEMBER("label_info", engine::Label),
    };
    static const layoutmembers::Contract kContract(kExchangeSource, kMembers, false);
    return &kContract;
}
// Initialised for its side effect, which registers the contract for the class. Nothing reads the
// value, hence the attribute.
[[maybe_unused]] const bool kEventPuzzleMissionExchangeLayerRegistered =
    registerMemberContract<EventPuzzleMissionExchangeLayer>(&membersOfEventPuzzleMissionExchangeLayer);

engine::SEL_CCControlHandler
EventPuzzleMissionExchangeLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<EventPuzzleMissionExchangeLayer> kButtons[] = {
        {"onClickedEventButton", &EventPuzzleMissionExchangeLayer::onClickedEventButton},
        {"onClickedFairyButton", &EventPuzzleMissionExchangeLayer::onClickedFairyButton},
        {"onClickedOtherButton", &EventPuzzleMissionExchangeLayer::onClickedOtherButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Only a black cover is put up here, since there is no data yet; the lists wait for displayStep.
void EventPuzzleMissionExchangeLayer::buildViews() {
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
}

void EventPuzzleMissionExchangeLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // Hidden until there is something to show. Each path through jewelExchangeTopReply makes it
    // visible again, directly or by way of displayStep.
    setNodeVisible("node_base", false);
    setCaption(SCENE_PUZZLE_MISSION_EXCHANGE, true, this);
    requestTop(eventId);
    // A lost exchange reply may have been charged: the old counts would show medals the player no
    // longer has and let them exchange what is spent. When its error popup closes, the exchange
    // state is asked for anew so that the medals and counts shown are the server's.
    listenLostExchangeReply([this] { requestTop(eventId); });
    // createTableView takes the view size of new tables from this node, so the extra height has to
    // be in place before the reply builds them.
    if (DefineFunc::getInstance()->isFullScreen())
        if (engine::Node* scroll = getObject("node_scroll")) {
            scroll->setContentSize(
                engine::Size(scroll->getContentSize().width, scroll->getContentSize().height + 40));
        }
}

void EventPuzzleMissionExchangeLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // Outlives this call: the reply handlers test it to tell a refusal from a success, and
    // keyBackClicked uses it to decide whether closing a message also leaves the screen. A request
    // that is no ConfigBase counts as 0.
    lastResultCode = config ? config->getResultCode() : 0;
    // Ties each request tag to its handler; a further request sent from this screen needs its own
    // row.
    static const replytable::Row<EventPuzzleMissionExchangeLayer, engine::Ref*> kRows[] = {
        {ConfigJewelExchangeTop::RequestTag, &EventPuzzleMissionExchangeLayer::jewelExchangeTopReply},
        {ConfigJewelExchangeExchange::RequestTag,
         &EventPuzzleMissionExchangeLayer::jewelExchangeExchangeReply},
    };
    replytable::dispatch(*this, kRows, apiPath, request);
}

void EventPuzzleMissionExchangeLayer::jewelExchangeTopReply(engine::Ref* request) {
    auto* top = dynamic_cast<ConfigJewelExchangeTop*>(request);
    // A refusal shows the base all the same, beneath a message whose button leads to the top page.
    if (!top || lastResultCode != 0) {
        setNodeVisible("node_base", true);
        openTermFinishedMessage();
        return;
    }
    if (tableViews[static_cast<std::size_t>(_dispType)]) {
        // Asked for again (after a lost exchange reply, or on a later entry, which hid the
        // base): the lists stand, their contents follow.
        if (!info().itemList.empty()) configureMedalBar(info().itemList.front().itemId);
        refreshAfterExchange();
        setNodeVisible("node_base", true);
        return;
    }
    ResourcePreloader* preloader = getResourcePreloader();
    // Images are registered for the first detail of each prize, the same one that decides the
    // cell's height in cellSizeOf. For type 15 the objectId is also a key into MPrinceStyleDao,
    // and the base card found there is registered too.
    for (const JewelExchangeCategory& category : info().categoryList)
        for (const JewelExchangePrize& prize : category.prizeList) {
            if (prize.prizeDetailDtoList.empty()) continue;
            const JewelExchangePrizeDetail& first = prize.prizeDetailDtoList.front();
            const int type = static_cast<int>(first.objectType);
            if (type == 1) {
                preloader->registerCard(first.objectId, 7, false);
            } else if (type == 15) {
                preloader->registerCard(first.objectId, 1, false);
                preloader->registerCard(MPrinceStyleDao::selectById(first.objectId).baseCardId, 6, false);
            }
        }
    // All registering has to be done before this call. The list is built from the callback, so
    // that it is not drawn before its images have been fetched.
    const long group = preloader->download([this] { displayStep(); }, false, true);
    // download() names its group, not what is left: with nothing to fetch the list is up
    // already and a cover shown now would never be taken down.
    if (preloader->isBusyGroup(group))
        showLoadingLayerWithTipsCategory(
            static_cast<ConfigTips::Category>(0), [preloader] { return preloader->getProgressAll(); }, 0, 0,
            false);
}

void EventPuzzleMissionExchangeLayer::jewelExchangeExchangeReply(engine::Ref* request) {
    // Released before the result is looked at, so that a refused exchange also frees the button
    // and the menu that were locked when the request went out.
    exchanging = false;
    setAllGlobalMenuEnable(true, false);
    auto* exchange = dynamic_cast<ConfigJewelExchangeExchange*>(request);
    if (!exchange || lastResultCode != 0) {
        openTermFinishedMessage();
        return;
    }
    // A parcel name marks a set. It selects the set result popup at the end and keeps a card in
    // the result from starting the animation scene.
    const bool set = !exchange->getParcelName().empty();
    bool memopi = false;
    // The first entry that decides something ends the loop. A card with enhanceType 1 followed by
    // a memoryPieceId skips the card and sets memopi. A card with enhanceType 0 leaves for the
    // animation scene at once, or, in a set, ends the search with memopi still false.
    for (const engine::Value& v : ConfigGacha::getInstance()->getResultList()) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& entry = v.asValueMap();
        if (entry.count("cardId")) {
            if (MCardDao::selectById(entry.at("cardId").asInt64()).enhanceType != 0) continue;
            if (set) break;
            // This path returns before the save further down, so the position is stored here
            // before the scene changes.
            saveScrollPosition();
            // The scene is started with a null parameter, so the two modes are set on the shared
            // ConfigGacha before the change is asked for.
            ConfigGacha* gacha = ConfigGacha::getInstance();
            gacha->setGachaMode(static_cast<ConfigGacha::GachaMode>(6));
            gacha->setGachaAnimMode(static_cast<ConfigGacha::GachaAnimMode>(13));
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_GACHA_ANIM, nullptr));
            return;
        }
        if (entry.count("memoryPieceId")) {
            memopi = true;
            break;
        }
    }
    if (!info().itemList.empty()) configureMedalBar(info().itemList.front().itemId);
    reloadSetDispData();
    // The order counts: the position is read before createTableView reloads the table and applied
    // afterwards, so the player stays at the same place in the list.
    saveScrollPosition();
    createTableView();
    restoreScrollPosition();
    if (set)
        openExchangeSetResultPopup(memopi);
    else
        openExchangeResultPopup(memopi);
}

// A failed request ends here instead of in a reply handler. The result code is stored for
// keyBackClicked, and the base class does the rest. A failure of the top request leaves the
// exchange lock alone.
void EventPuzzleMissionExchangeLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    hideLoadingLayer(0.2f, 0.2f);
    auto* config = dynamic_cast<ConfigBase*>(request);
    lastResultCode = config ? config->getResultCode() : 0;
    if (apiPath == ConfigJewelExchangeExchange::RequestTag) {
        // The answer is in, though a failure: the buttons may be used again.
        exchanging = false;
        setAllGlobalMenuEnable(true, false);
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// Runs once the images are there and turns the covered, empty screen into the finished one. The
// list, tabs and medal bar are filled before the cover is taken away, so that no half-built state
// is seen.
void EventPuzzleMissionExchangeLayer::displayStep() {
    PelmoraSoundManager::getInstance()->playLimitedBGM("00002", std::to_string(eventId), true);
    showStatusBar(true, 0.5f, 0.2f, nullptr, true);
    showGlobalMainMenu(true, 0.4f, 0.2f, nullptr);
    if (caption) caption->setCaptionName(info().title);
    if (!info().bgImageId.empty()) setImg("img_bg", info().bgImageId);
    // Has to come before createTableView, which builds only the list that _dispType names.
    if (resetTab) _dispType = DISP_EVENT;
    createTableView();
    restoreScrollPosition();
    changeTabNode();
    if (!info().itemList.empty()) configureMedalBar(info().itemList.front().itemId);
    hideLoadingLayer(0.2f, 0.2f);
    setNodeVisible("node_base", true);
    setCaptionEnable(true);
    showCaption();
}

// The tab number is the index into the server's category list, so the order of the tabs and of the
// categories must agree. With two categories, index 2 gives null, which createTableView treats
// like an empty list.
const JewelExchangeCategory* EventPuzzleMissionExchangeLayer::categoryOf(int tab) const {
    const std::vector<JewelExchangeCategory>& list = info().categoryList;
    if (tab < 0 || static_cast<std::size_t>(tab) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(tab)];
}

// Null for a missing category or a row outside its list, such as index 3 among three prizes. The
// pointer leads into the shared exchange info, so use it at once and do not keep it.
const JewelExchangePrize* EventPuzzleMissionExchangeLayer::prizeAt(int tab, ssize_t index) const {
    const JewelExchangeCategory* category = categoryOf(tab);
    if (!category || index < 0 || static_cast<std::size_t>(index) >= category->prizeList.size())
        return nullptr;
    return &category->prizeList[static_cast<std::size_t>(index)];
}

// The height follows the first detail: 160 for type 16, 173 for a type 1 card whose enhanceType is
// 0, and 156 for the rest. A list with one row of each is 489 high. A prize without details gets
// no height and so takes no room.
engine::Size EventPuzzleMissionExchangeLayer::cellSizeOf(const JewelExchangePrize& prize) {
    if (prize.prizeDetailDtoList.empty()) return {0, 0};
    const JewelExchangePrizeDetail& first = prize.prizeDetailDtoList.front();
    const int type = static_cast<int>(first.objectType);
    if (type == 16) return {305, 160};
    if (type == 1 && MCardDao::selectById(first.objectId).enhanceType == 0) return {305, 173};
    return {305, 156};
}

// Builds the current tab's list on first use and reloads it after that, while the other tabs are
// merely stopped and hidden. A tab not yet chosen has no table, source or bar, which is why the
// loops over these arrays test for null.
void EventPuzzleMissionExchangeLayer::createTableView() {
    engine::Node* position = getObject("node_position");
    engine::Node* scroll = getObject("node_scroll");
    for (int i = 0; i < kTabCount; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const bool shown = i == _dispType;
        if (tableViews[k]) {
            tableViews[k]->forceStopScrolling(false); // a glide is no action
            tableViews[k]->setVisible(shown);
        }
        if (scrollBars[k]) scrollBars[k]->setVisible(shown);
        if (!shown) continue;
        const JewelExchangeCategory* category = categoryOf(i);
        // Placed after the skip of hidden tabs, so that the notice speaks for the shown tab alone.
        // A missing category and one without prizes look the same to the player.
        setNodeVisible("label_info", !category || category->prizeList.empty());
        if (tableViews[k]) {
            tableViews[k]->reloadData();
            continue;
        }
        if (!position || !scroll) continue;
        auto* source = new PelmoraTableViewDataSource();
        // The layer owns the source and deletes it in its destructor; the table only refers to it.
        dataSources[k] = source;
        // The callbacks capture the tab number and look the category up on each call. A reload
        // therefore shows the prizes held at that time, where a captured category pointer could go
        // stale.
        source->cellCountCallback = [this, i](engine::TableView*) -> ssize_t {
            const JewelExchangeCategory* c = categoryOf(i);
            return c ? static_cast<ssize_t>(c->prizeList.size()) : 0;
        };
        source->cellSizeCallback = [this, i](engine::TableView*, ssize_t index) {
            const JewelExchangePrize* prize = prizeAt(i, index);
            return prize ? cellSizeOf(*prize) : engine::Size(0, 0);
        };
        source->cellAtIndexCallback = [this](engine::TableView* table, ssize_t index) {
            return tableCellAtIndex(table, index);
        };
        PelmoraTableView* table = PelmoraTableView::create(source, scroll->getContentSize());
        if (!table) continue;
        // Stored before reloadData, because tableCellAtIndex finds the tab by searching this
        // array. Until then it falls back on _dispType, which is the same tab here.
        tableViews[k] = table;
        table->setPosition(0, scroll->getPositionY());
        table->setDirection(engine::ScrollView::Direction::VERTICAL);
        table->setDelegate(this);
        table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
        position->addChild(table);
        table->reloadData();
        table->setVisible(true);
        // A top-down list taller than its view starts at a negative offset: 500 in a view of 400
        // starts at -100. A list that fits has nothing to scroll and gets no bar.
        if (table->getContentOffset().y < 0) {
            auto* bar = dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"));
            if (bar) {
                position->addChild(bar);
                bar->init(table, 0);
                bar->setPosition(table->getPositionX() + table->getViewSize().width - 5,
                                 table->getPositionY());
                scrollBars[k] = bar;
            }
        }
    }
}

engine::TableViewCell* EventPuzzleMissionExchangeLayer::tableCellAtIndex(engine::TableView* table,
                                                                         ssize_t index) {
    engine::TableViewCell* cell = table->dequeueCell();
    EventPuzzleMissionExchangeCell* part = nullptr;
    if (cell) {
        part = dynamic_cast<EventPuzzleMissionExchangeCell*>(cell->getChildByTag(kCellTag));
    } else {
        cell = engine::TableViewCell::create();
    }
    // Reached for a new cell, and for a reused one whose layout failed to load earlier, which is
    // then tried again. If loading fails, the table still gets an empty cell and not null.
    if (!part) {
        part = dynamic_cast<EventPuzzleMissionExchangeCell*>(PartsBase::loadUI(kCellLayout));
        if (!part) return cell;
        part->setTag(kCellTag);
        part->setTopLayer(this);
        cell->addChild(part);
    }
    // Centred, then moved 4 to the left: a part 300 wide in a view of 320 lands at (320 - 300) *
    // 0.5 - 4 = 6.
    part->setPositionX((table->getViewSize().width - part->getContentSize().width) * 0.5f - 4);
    // The tab is taken from the asking table, so each table reads its own category whichever tab
    // is shown.
    int tab = _dispType;
    for (int i = 0; i < kTabCount; ++i)
        if (tableViews[static_cast<std::size_t>(i)] == table) tab = i;
    const JewelExchangePrize* prize = prizeAt(tab, index);
    if (!prize) return cell;
    part->setupCell(*prize);
    part->setCallbackExchange([this](EventPuzzleMissionExchangeCell* c) { onExchangePressed(c); });
    // The cell is handed back and its prize read at the time of the press, so a reused cell
    // answers for the prize it shows now and not for the one it was first made for.
    part->setupCallbackMedalIcon([this](EventPuzzleMissionExchangeCell* c) {
        se("11001");
        const JewelExchangePrize& p = c->getPrizeData();
        if (!p.needItemList.empty()) openJewelDetailPopup(p.needItemList.front().itemId);
    });
    part->callbackOnMemopiDetail = [](std::int64_t id) {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
            SCENE_MEMOPI_DETAIL, MemopiDetailLayerParameter::createParameterByMemoryPiece(
                                     id, false, !MemopiLogic::hasPiece(static_cast<long>(id)))));
    };
    return cell;
}

// Only the bar of the table that moved follows. A table without a bar, such as a list that fits
// its view, is passed over.
void EventPuzzleMissionExchangeLayer::scrollViewDidScroll(engine::ScrollView* view) {
    for (int i = 0; i < kTabCount; ++i)
        if (tableViews[static_cast<std::size_t>(i)] == view && scrollBars[static_cast<std::size_t>(i)])
            scrollBars[static_cast<std::size_t>(i)]->scrollViewDidScroll(view);
}

// Tabs that have no table yet are skipped, so a position already stored for them in the parameter
// stays as it is.
void EventPuzzleMissionExchangeLayer::saveScrollPosition() {
    if (!sceneParameter) return;
    for (int i = 0; i < kTabCount; ++i)
        if (PelmoraTableView* table = tableViews[static_cast<std::size_t>(i)])
            sceneParameter->scrollPositions[i] = table->getScrollPosition();
}

void EventPuzzleMissionExchangeLayer::restoreScrollPosition() {
    for (int i = 0; i < kTabCount; ++i) {
        PelmoraTableView* table = tableViews[static_cast<std::size_t>(i)];
        if (!table) continue;
        const float saved = sceneParameter ? sceneParameter->scrollPositions[i] : 0;
        const float overflow = table->getContentSize().height - table->getViewSize().height;
        // Offset -overflow shows the top and 0 the bottom. Content of 500 in a view of 400 has an
        // overflow of 100: saved 0 gives -100, saved 30 gives -70, and saved 150, left from a
        // longer list, is held at 0. Content of 300 has an overflow of -100 and gives 100, which
        // lifts the short list to the top edge.
        const float y = overflow < 0 ? -overflow : -std::max(overflow - saved, 0.f);
        table->setContentOffset(engine::Vec2(0, y), false);
        SpriteBuilderScrollBar* bar = scrollBars[static_cast<std::size_t>(i)];
        if (y < 0 && bar) {
            // Set up again because a reload may have changed the content height that the bar was
            // made for.
            bar->init(table, 0);
            bar->setPosition(table->getPositionX() + table->getViewSize().width - 5, table->getPositionY());
        }
    }
}

void EventPuzzleMissionExchangeLayer::changeTabNode() {
    setNodeVisible("node_event_tab", _dispType == DISP_EVENT);
    setNodeVisible("node_fairy_tab", _dispType == DISP_FAIRY);
    setNodeVisible("node_other_tab", _dispType == DISP_OTHER);
}

// The type is switched first because createTableView shows the list it names. Positions are saved
// for all built tables, so the tab being left is found at the same place on return, and one built
// just now opens at the position stored for it.
void EventPuzzleMissionExchangeLayer::changeDispTab(int type) {
    _dispType = type;
    saveScrollPosition();
    createTableView();
    restoreScrollPosition();
    changeTabNode();
    se("11001");
}

void EventPuzzleMissionExchangeLayer::onClickedEventButton(engine::Ref*, unsigned int) {
    changeDispTab(DISP_EVENT);
}

void EventPuzzleMissionExchangeLayer::onClickedFairyButton(engine::Ref*, unsigned int) {
    changeDispTab(DISP_FAIRY);
}

void EventPuzzleMissionExchangeLayer::onClickedOtherButton(engine::Ref*, unsigned int) {
    changeDispTab(DISP_OTHER);
}

// Callers check that the item list is not empty and pass the id of its first entry. The count is
// read from that same entry, so another id would put a wrong number beside the icon.
void EventPuzzleMissionExchangeLayer::configureMedalBar(std::int64_t itemId) {
    auto* bar = dynamic_cast<PartsBase*>(getObject("ccb_medal_bar"));
    if (!bar) return;
    // The button and label are searched inside this node, so that nodes of the same name elsewhere
    // in the bar are not taken. Whatever the layout lacks is skipped.
    engine::Node* medal = findNamed(bar, "ccb_medal");
    const MItem& item = MItemCustomDao::selectValidById(itemId);
    if (medal) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(findNamed(medal, "btn_medal")))
            jewelrow::setButtonImage(
                button, PelmoraResourceUtil::getJewelImagePath(item, PelmoraResourceUtil::JEWEL_IMAGE_SMALL));
        if (auto* count = dynamic_cast<engine::Label*>(findNamed(medal, "txt_medal_count")))
            count->setString(std::to_string(info().itemList.front().num));
    }
    bar->setCallbackOnClickBtn(
        [this, itemId](PartsBase*, engine::Ref*, unsigned int) { openJewelDetailPopup(itemId); });
}

void EventPuzzleMissionExchangeLayer::onExchangePressed(EventPuzzleMissionExchangeCell* cell) {
    // One exchange at a time: a press while one is on its way, or its confirmation open, is dropped.
    if (!cell || exchanging || getChildByName(kConfirm)) return;
    se("11001");
    // A copy, because the cell's own data changes when it is reused for another row.
    const JewelExchangePrize prize = cell->getPrizeData();
    if (info().isEnoughJewel(prize))
        openPrizeExchangePopup(prize);
    else
        openNotEnoughMedalMessage(prize);
}

void EventPuzzleMissionExchangeLayer::openPrizeExchangePopup(const JewelExchangePrize& prize) {
    ReleaseConfirmationPopup* popup = ReleaseConfirmationPopup::createPopup();
    if (!popup) return;
    popup->setDispInfo(prize);
    popup->setConsumptionItemText(lang("00441"));
    popup->setCallbackOnOk([this](ReleaseConfirmationPopup* p) {
        if (exchanging) return; // sent already: a second OK sends nothing
        se("11001");
        // Cleared in jewelExchangeExchangeReply and eventConnectionError, which also enable the
        // menu that is locked below. A new way for the exchange to end must do both, or further
        // presses stay blocked.
        exchanging = true;
        // Prize and count are read before closing, since the popup is removed by its close
        // callback.
        const std::int64_t prizeId = p->getPrize().prizeId;
        const int count = p->getCount();
        // Removal is left to a callback: taking the popup out here could free it while its own
        // handler is still running.
        p->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([p] { p->removeFromParent(); }));
        p->close();
        setAllGlobalMenuEnable(false, false);
        ConfigJewelExchangeExchange* exchange = ConfigJewelExchangeExchange::getInstance();
        // Claimed again right before the request, as the config is shared and the reply has to
        // come to this layer.
        exchange->setDelegate(this);
        exchange->request(eventId, prizeId, count);
    });
    // Cancelling sends nothing and leaves the exchange flag alone. Presses on cells are taken
    // again once the callback has removed the popup, because onExchangePressed looks for a child
    // of that name.
    popup->setCallbackOnCancel([](ReleaseConfirmationPopup* p) {
        se("11002");
        p->setCallback(engine::CallFunc::create([] {}),
                       engine::CallFunc::create([p] { p->removeFromParent(); }));
        p->close();
    });
    addPopup(popup, kConfirm);
    popup->open();
}

void EventPuzzleMissionExchangeLayer::openNotEnoughMedalMessage(const JewelExchangePrize& prize) {
    // A prize that lists no needed item falls back on id 0, since front() must not be called on an
    // empty list.
    const std::int64_t itemId = prize.needItemList.empty() ? 0 : prize.needItemList.front().itemId;
    const MItem& item = MItemCustomDao::selectValidById(itemId);
    viewSingleButtonPopup(CCINIParserManager::getInstance()->getCNLang("10378", "1", item.itemName.c_str()),
                          lang("10001"), engine::CallFunc::create([this] {
                              se("11002");
                              hidePopup(false);
                          }),
                          "");
}

// Shared by refused top and exchange replies. Its only button leaves for the top page, so the
// player does not go on with data the server has turned down.
void EventPuzzleMissionExchangeLayer::openTermFinishedMessage() {
    viewSingleButtonPopup(lang("00442"), lang("10001"), engine::CallFunc::create([this] {
                              se("11002");
                              hidePopup(false);
                              ApplicationManager::getInstance()->changeSceneExec(
                                  SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
                          }),
                          "");
}

// Updates lists that already stand, without the image fetch and the caption work of a first
// display. ConfigMemopiInfo is emptied before the prize data is reloaded, and the menu is enabled
// last, when the lists are current.
void EventPuzzleMissionExchangeLayer::refreshAfterExchange() {
    ConfigMemopiInfo::getInstance()->clear();
    reloadSetDispData();
    saveScrollPosition();
    createTableView();
    restoreScrollPosition();
    setAllGlobalMenuEnable(true, false);
}

void EventPuzzleMissionExchangeLayer::openJewelDetailPopup(std::int64_t itemId) {
    JewelDetailPopup* popup = JewelDetailPopup::createPopup();
    if (!popup) return;
    popup->setDispData(static_cast<long>(itemId));
    popup->setCallbackOnBack([](JewelDetailPopup* p) { p->close(); });
    addPopup(popup, kMedalDetail);
    popup->open();
}

// One press acts on one popup, the first found in this order, and the screen is left only when
// none is there. A popup newly added to this screen needs a branch here, or the back key would
// leave the screen underneath it.
void EventPuzzleMissionExchangeLayer::keyBackClicked(engine::Event*) {
    // Messages from viewSingleButtonPopup are asked about before the named popups. With a result
    // code of 0, as after the message about too few medals, the popup just closes; with any other
    // code the screen is left too.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(false);
        se("11002");
        if (lastResultCode != 0)
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_APP_TOP, nullptr));
        return;
    }
    if (auto* p = dynamic_cast<ReleaseConfirmationPopup*>(getChildByName(kConfirm))) {
        se("11002");
        return p->close();
    }
    if (auto* p = dynamic_cast<JewelExchangeResultPopup*>(getChildByName(kResult))) {
        se("11002");
        return p->close();
    }
    if (auto* p = dynamic_cast<JewelExchangeSetResultPopup*>(getChildByName(kSetResult))) {
        // While it closes the party scene has been asked for already: a second key asks nothing.
        if (!p->isOpen()) return;
        se("11002");
        p->close();
        openPartyAnimIfAny();
        return;
    }
    if (auto* p = dynamic_cast<JewelDetailPopup*>(getChildByName(kMedalDetail))) {
        se("11002");
        return p->close();
    }
    if (auto* p = dynamic_cast<ProfilePopup*>(getChildByName("popup_prince_profile_detail"))) {
        se("11002");
        return p->close();
    }
    if (auto* p = dynamic_cast<PrinceProfilePopup*>(getChildByName("popup_prince_profile"))) {
        se("11002");
        return p->close();
    }
    if (auto* p = dynamic_cast<JewelExchangeSetInfoPopup*>(getChildByName("popup_exchange_set_info"))) {
        se("11002");
        return p->close();
    }
    // From here on the key is passed to the popup and not answered by closing it, so the popup
    // decides what a press does; no sound is played on its behalf.
    if (auto* p = dynamic_cast<MemopiSimpleDetailPopup*>(getChildByName("popup_memopi_detail")))
        return p->keyBackClicked();
    if (auto* p =
            dynamic_cast<MemopiSkillPopup*>(getChildByName(names::PrinceListAllLayer::MEMOPI_SKILL_POPUP)))
        return p->keyBackClicked();
    if (auto* p = dynamic_cast<MemopiLimitBreakPopup*>(getChildByName(kMemopiLimitBreak)))
        return p->keyBackClicked();
    if (auto* p = dynamic_cast<MemopiGrantItemPopup*>(getChildByName(kMemopiGrantItem)))
        return p->keyBackClicked();
    pressedBack(nullptr);
}

// keyBackClicked calls this with null, so the caption argument must not be used.
void EventPuzzleMissionExchangeLayer::pressedBack(Caption*) {
    se("11002");
    ApplicationManager::getInstance()->changePreviousScene();
    hideCaption();
}

// Ties the scene type to this layer and its parameter class; it has to run before the factory is
// first asked for the scene.
void registerEventPuzzleMissionExchangeScreen() {
    PelmoraSceneFactory::registerLayoutScreen<EventPuzzleMissionExchangeLayer,
                                              EventPuzzleMissionExchangeLayerParameter>(
        SCENE_PUZZLE_MISSION_EXCHANGE);
}
