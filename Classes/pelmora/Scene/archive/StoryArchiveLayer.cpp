/*
 * Shows the stories of one prince in two tabs and sends the player on to the reader or to another
 * story screen. On entry the rows are built first, then their icons are loaded, and the page views
 * and tables are created when that load reports back, so the view pointers are null until then. A
 * tap that leaves the screen raises the move-page flag, saves the scroll position and stores an
 * action, which runs when the caption reports that its exit is complete. Card, page, event and
 * scroll positions are static and carry over to the next instance.
 */
#include "Classes/pelmora/Scene/archive/StoryArchiveLayer.h"

#include <algorithm>
#include <string_view>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"
#include "Classes/pelmora/data/story/MEventGroup.h"
#include "Classes/pelmora/data/story/MStory.h"
#include "Classes/pelmora/logic/EventStoryLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/StoryArchiveLayerParameter.h"
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryPopup.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/story/PrinceEventStoryListItem.h"
#include "Classes/pelmora/parts/quest/QuestIconLoader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/LayoutWidget.h"

// The class remembers one visit, not one per card: a new scene parameter overwrites all six
// values.
std::int64_t StoryArchiveLayer::_cardId = 0;
int StoryArchiveLayer::_currentPageType = StoryArchiveLayer::kPrinceTab;
int StoryArchiveLayer::_eventId = 0;
float StoryArchiveLayer::_scrollMainStory = 0;
float StoryArchiveLayer::_scrollCorrelativeStory = 0;
float StoryArchiveLayer::_scrollEventStory = 0;

namespace {
// One below the largest signed 32-bit integer, which puts the popup above siblings of lower order.
constexpr int kPopupZOrder = 2147483646;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// How far a list is scrolled down from its top, and the offset that shows it so again (rows
// shorter than the view sit at its top).
float scrollDistanceOf(const AbstractListboxView& list) {
    // The offset counts from the bottom of the content. A list 1000 high in a view of 400 has
    // offset -600 at its top, which gives 0; at offset -450 it is scrolled down by 150.
    return list.getContentSize().height - list.getViewSize().height + list.getContentOffset().y;
}
engine::Vec2 offsetFor(const AbstractListboxView& list, float distance) {
    const float h = list.getContentSize().height - list.getViewSize().height;
    // Reverses scrollDistanceOf: with 1000 in 400, h is 600 and a distance of 150 gives -450. A
    // distance beyond h, possible when the list has become shorter, is clamped to offset 0, the
    // bottom. With 300 in 400, h is -100 and the offset +100 lifts the rows to the top.
    return engine::Vec2(0, h < 0 ? -h : -std::max(h - distance, 0.f));
}

// Sets both flags together, so that a hidden page view is disabled too. Null is accepted because
// the views do not exist before the icons are in.
void enableView(engine::Widget* view, bool on) {
    if (!view) return;
    view->setEnabled(on);
    view->setVisible(on);
}
} // namespace

StoryArchiveLayer* StoryArchiveLayer::create() {
    // The layer is autoreleased: the caller keeps it by adding it to a parent or retaining it.
    return engine::createAutoreleased<StoryArchiveLayer>();
}

// The loader starts with the one reference that new gives it; the destructor hands that reference
// back.
StoryArchiveLayer::StoryArchiveLayer() : _iconLoader(new QuestIconLoader()) {}

StoryArchiveLayer::~StoryArchiveLayer() {
    _iconLoader->release();
}

// Has to list every static of the class, or a value from one test would leak into the next.
void StoryArchiveLayer::resetForTests() {
    _cardId = 0;
    _currentPageType = kPrinceTab;
    _eventId = 0;
    _scrollMainStory = _scrollCorrelativeStory = _scrollEventStory = 0;
}

// Has to run before onEnter, which builds the rows from _cardId. Resetting the page, the event and
// the scroll positions keeps a new card from opening at the place left in another one.
void StoryArchiveLayer::setSceneParameter(StoryArchiveLayerParameter* parameter) {
    if (!parameter) return;
    _cardId = parameter->cardId;
    _currentPageType = kPrinceTab;
    _eventId = 0;
    _scrollMainStory = _scrollCorrelativeStory = _scrollEventStory = 0;
    // An evolved card is shown from the form one step before it.
    for (auto [it, end] = MCardEvolutionDao::selectAll(); it != end; ++it)
        if (it->second.evoAfterCardId == parameter->cardId) {
            // With evolution rows 10 to 11 and 11 to 12, a parameter of 12 shows 11 and one of 11
            // shows 10. A card that no row ends in stays as given. The search goes back a single
            // step, not to the start of the chain.
            _cardId = it->second.cardId;
            break;
        }
}

bool StoryArchiveLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    // The target is dropped, and a null name is stopped here before it reaches PartsBaseObj.
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler StoryArchiveLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* name) {
    static constexpr handlertable::Button<StoryArchiveLayer> kButtons[] = {
        {"btnEvent:", &StoryArchiveLayer::btnEvent},
    };
    // The handlers in the table are members of this class, so a selector meant for another target
    // must not be answered with one of them.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void StoryArchiveLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    princestory::showMenusLeavingByCaption(this, _pendingAction);
    setCaption(SCENE_STORY_ARCHIVE, true, this);
    // Comes before loadIcons, which collects the image names from the rows built here.
    setupDataSource(_cardId);
    loadIcons([this] {
        // setupTopPage puts its tables on the pages made by setupPageView, so this order is fixed.
        setupPageView();
        setupTopPage();
        if (_currentPageType == kPrinceTab) {
            changeTabView(kPrinceTab);
            return;
        }
        // Read before changeTabView, which overwrites _currentPageType. On a return from an event
        // story the value is kEventStories; the call turns it into kRelationTab, and the lines
        // below put it back, rebuild the list of the remembered event and move to the second page.
        const bool eventStories = _currentPageType == kEventStories;
        changeTabView(kRelationTab);
        if (!eventStories) return;
        _currentPageType = kEventStories;
        setupEventStoryPage(_eventId);
        if (_relationPageView) _relationPageView->scrollToPage(1);
        if (_eventStoryList) _eventStoryList->showList();
    });
}

void StoryArchiveLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// The screen's own leave step; it holds only the base behaviour for now.
void StoryArchiveLayer::onExit() {
    PelmoraCoreLayer::onExit();
}

engine::Layout* StoryArchiveLayer::createLayout(const engine::Size& size) {
    engine::Layout* page = engine::Layout::create();
    if (page) page->setContentSize(size);
    return page;
}

void StoryArchiveLayer::setupPageView() {
    engine::Node* area = getObject("_viewArea");
    // Without the area both page views stay null, and the functions that need them skip their
    // work.
    if (!area) {
        engine::log(engine::LogLevel::Error, "StoryArchiveLayer: the layout lacks _viewArea");
        return;
    }
    const engine::Size size = area->getContentSize();
    auto make = [&](int pages) {
        ImprovedPageView* view = ImprovedPageView::create();
        // With touch off, a swipe cannot turn the page; pages change through scrollToPage alone,
        // which keeps _currentPageType in step with what is shown.
        view->setTouchEnabled(false);
        view->setContentSize(size);
        view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The anchor is the centre, so half the size fills the area exactly: an area of 600 by 800
        // puts the view at 300, 400.
        view->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        for (int i = 0; i < pages; ++i)
            if (engine::Layout* page = createLayout(size)) view->addPage(page);
        area->addChild(view);
        return view;
    };
    _princePageView = make(1);
    // Page 0 holds the table of related stories, page 1 the story groups of an opened event.
    _relationPageView = make(2);
}

void StoryArchiveLayer::setupTopPage() {
    if (!_princePageView || !_relationPageView) return;
    _princeStoryTable = StoryArchiveTableView::create(_princePageView->getContentSize());
    if (_princeStoryTable) {
        // The callbacks capture a plain this, so the tables must not outlive the layer.
        _princeStoryTable->setCallbackOnClickedPrinceStory(
            [this](long cardId) { onClickedPrinceStory(cardId); });
        _princePageView->getPage(0)->addChild(_princeStoryTable);
        _princeStoryTable->setupDataSource(_princeStoryRows);
        _princeStoryTable->reloadData();
        // The saved scroll position is handed over last, when the rows have been loaded.
        _princeStoryTable->setupScrollBar(_scrollMainStory);
    }
    _relationStoryTable = StoryArchiveTableView::create(_relationPageView->getContentSize());
    if (!_relationStoryTable) return;
    StoryArchiveTableView* t = _relationStoryTable;
    t->setCallbackOnClickedCorrelativeStory(
        [this](const MStory& s, const MQuestGroup& g) { onClickedCorrelativeStory(s, g); });
    t->setCallbackOnClickedCorrelativeStoryInfo(
        [this](const MStory& s) { onClickedCorrelativeStoryInfo(s); });
    t->setCallbackOnClickedSideStory(
        [this](const MStory& s, const MQuestGroup& g) { onClickedSideStory(s, g); });
    t->setCallbackOnClickedEventGroup([this](const MEventGroup& e) { onClickedEventGroup(e); });
    t->setCallbackOnClickedOneDayPrinceStory(
        [this](const MStory& s, const MQuestGroup& g) { onClickedOneDayPrinceStory(s, g); });
    t->setCallbackOnClickedSituationStory([this](const MEventGroup& e) { onClickedSituationStory(e); });
    _relationPageView->getPage(0)->addChild(t);
    t->setupDataSource(_relationStoryRows);
    t->reloadData();
    t->setupScrollBar(_scrollCorrelativeStory);
}

void StoryArchiveLayer::changeTabView(int tab) {
    // _shownTab starts at -1, so the first call gets through and sets up both tabs. After that a
    // repeated call for the same tab changes nothing, not even the page.
    if (tab == _shownTab) return;
    _shownTab = tab;
    // The button of the shown tab is disabled and its line image hidden; the other tab gets the
    // reverse.
    setBtnEnable("btn_prince_story_tab", tab != kPrinceTab);
    setBtnEnable("btn_relation_story_tab", tab != kRelationTab);
    setNodeVisible("img_prince_story_tab_line", tab != kPrinceTab);
    setNodeVisible("img_relation_story_tab_line", tab != kRelationTab);
    enableView(_princePageView, tab == kPrinceTab);
    if (_princePageView) _princePageView->scrollToPage(0);
    if (_princeStoryTable) {
        _princeStoryTable->setVisible(tab == kPrinceTab);
        _princeStoryTable->setTouchEnabled(tab == kPrinceTab);
    }
    enableView(_relationPageView, tab == kRelationTab);
    // Returning to the first page here means that a change of tab also closes an open event page.
    if (_relationPageView) _relationPageView->scrollToPage(0);
    if (_relationStoryTable) {
        _relationStoryTable->setVisible(tab == kRelationTab);
        _relationStoryTable->setTouchEnabled(tab == kRelationTab);
    }
    // kEventStories cannot survive this line, so a caller that wants the event page has to set it
    // afterwards, as onEnter does.
    _currentPageType = tab == kPrinceTab ? kPrinceTab : kRelationTab;
}

void StoryArchiveLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A release outside the button counts as a press too; other control events are ignored.
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    // The tabs switch views that exist only once the icons are in.
    if (!_relationPageView) return;
    const std::string& name = button->getName();
    if (name == "btn_prince_story_tab") {
        if (_shownTab == kPrinceTab) return;
        playSE("11001");
        changeTabView(kPrinceTab);
    } else if (name == "btn_relation_story_tab") {
        // While an event page is open the shown tab is still kRelationTab, so this button does not
        // close it. That is left to pressedBack.
        if (_shownTab == kRelationTab) return;
        playSE("11001");
        changeTabView(kRelationTab);
    } else {
        // Other buttons bound to this selector lead to the prince tab. If it is shown already,
        // changeTabView returns at once.
        playSE("11001");
        changeTabView(kPrinceTab);
    }
}

void StoryArchiveLayer::setupEventStoryPage(int eventId) {
    if (!_relationPageView) return;
    // The list is rebuilt for each opening. The pointer is cleared along with the removal because
    // the old list may be destroyed by it, and create below may return null.
    if (_eventStoryList) {
        _eventStoryList->removeFromParent();
        _eventStoryList = nullptr;
    }
    _eventStoryList = ListboxView<MEventStoryGroup>::create(_relationPageView->getContentSize());
    if (!_eventStoryList) return;
    _eventStoryList->setCellLoader(
        []() -> ListboxCell<MEventStoryGroup>* { return PrinceEventStoryListItem::createFromFile(); });
    _eventStoryList->setCallbackOnCellTouched(
        [this](long long, MEventStoryGroup row) { onClickedEventStory(row); });
    const std::vector<MEventStoryGroup> rows = princestory::findGroups(eventId);
    _eventStoryList->setRows(rows);
    _eventStoryList->setCellCount(static_cast<long long>(rows.size()));
    _eventStoryList->reloadData();
    _eventStoryList->setScrollBarVisible(_eventStoryList->isNeedScrollBar());
    // Has to follow reloadData, since offsetFor works from the content height of the loaded rows.
    _eventStoryList->setContentOffset(offsetFor(*_eventStoryList, _scrollEventStory), false);
    _relationPageView->getPage(1)->addChild(_eventStoryList);
}

bool StoryArchiveLayer::startLeaving(StoryArchiveTableView* from) {
    if (getIsMovePage()) return false;
    // Raised before anything else happens, so a second tap during the exit finds the screen busy
    // and is refused.
    setIsMovePage(true);
    playSE("11001");
    // The position has to be saved now, because the table goes away with the layer. The extra test
    // on from keeps two null pointers from counting as a match.
    if (from == _princeStoryTable && from) _scrollMainStory = from->getScrollPosition();
    if (from == _relationStoryTable && from) _scrollCorrelativeStory = from->getScrollPosition();
    return true;
}

// The action runs after the caption has gone, so it should own what it needs; the callers here
// capture by value and do not touch the layer. It is stored before hideCaption so that it is in
// place whenever the end is reported.
void StoryArchiveLayer::leaveTo(std::function<void()> change) {
    // The flag stays set: the screen is being left.
    _pendingAction = std::move(change);
    hideCaption();
}

void StoryArchiveLayer::onClickedPrinceStory(long cardId) {
    if (!startLeaving(_princeStoryTable)) return;
    leaveTo([cardId] {
        // The story list is opened with a null parameter, so the choice travels through
        // ConfigPrinceStory: the user card is cleared and the plain card id set just before the
        // scene changes.
        ConfigPrinceStory::getInstance()->setSelectUserCardId(0);
        ConfigPrinceStory::getInstance()->setSelectCardId(cardId);
        ApplicationManager::getInstance()->changeSceneExec(
            SceneBuildInfo(SCENE_PRINCE_PRINCE_STORY_LIST, nullptr));
    });
}

// Expects startLeaving to have succeeded. The reader gets this archive as its next scene, and the
// statics then restore the tab and the scroll position.
void StoryArchiveLayer::openScenario(const MStory& story, std::int64_t questId, std::int64_t questGroupId) {
    ScenarioSecondLayerParameter parameter;
    parameter.questId = questId;
    parameter.storyId = story.storyId;
    parameter.questGroupId = questGroupId;
    parameter.nextSceneType = SCENE_STORY_ARCHIVE;
    leaveTo([parameter] {
        // The quest selection held in ConfigQuest is zeroed just before the change; the ids for
        // this story travel in the parameter.
        ConfigQuest::getInstance()->questId = 0;
        ConfigQuest::getInstance()->questGroupId = 0;
        ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
    });
}

void StoryArchiveLayer::onClickedCorrelativeStory(const MStory& story, const MQuestGroup& group) {
    if (!startLeaving(_relationStoryTable)) return;
    // No quest is looked up for a relation story, so its id is passed as 0 and the group alone is
    // given.
    openScenario(story, 0, group.questGroupId);
}

void StoryArchiveLayer::onClickedSideStory(const MStory& story, const MQuestGroup& group) {
    if (!startLeaving(_relationStoryTable)) return;
    const std::vector<MQuest> quests = MQuestCustomDao::selectByGroupId(group.questGroupId);
    // The group's first quest stands for the group, whichever of its quests the story hangs on.
    // With quests 31 and 32 the reader gets 31; a group without quests gives 0.
    openScenario(story, quests.empty() ? 0 : quests.front().questId, group.questGroupId);
}

void StoryArchiveLayer::onClickedOneDayPrinceStory(const MStory& story, const MQuestGroup& group) {
    onClickedSideStory(story, group);
}

void StoryArchiveLayer::onClickedSituationStory(const MEventGroup& group) {
    // Goes to the event's detail screen instead of the reader, so the event id is all it passes.
    if (!startLeaving(_relationStoryTable)) return;
    PrinceEventStoryDetailLayerParameter parameter;
    parameter.eventId = group.eventId;
    leaveTo([parameter] {
        ApplicationManager::getInstance()->changeScene(SCENE_PRINCE_EVENT_STORY_DETAIL, parameter);
    });
}

void StoryArchiveLayer::onClickedEventStory(const MEventStoryGroup& row) {
    // The checks come before the flag is raised, because an early return with the flag set would
    // leave the screen refusing further taps. For that reason startLeaving is not used here.
    if (getIsMovePage() || !EventStoryLogic::isReadbleStory(row)) return;
    const std::vector<std::int64_t> stories = princestory::storiesOf(row);
    // A group without stories would open the reader on no story.
    if (stories.empty()) {
        engine::log(engine::LogLevel::Warn, "StoryArchiveLayer: group %d of event %d has no stories",
                    row.eventStoryGroupId, row.eventId);
        return;
    }
    setIsMovePage(true);
    playSE("11001");
    if (_eventStoryList) _scrollEventStory = scrollDistanceOf(*_eventStoryList);
    ScenarioSecondLayerParameter parameter;
    // The reader gets the first story as its start and the whole group as the list.
    parameter.storyId = stories.front();
    parameter.nextSceneType = SCENE_STORY_ARCHIVE;
    parameter.storyIds = stories;
    leaveTo([parameter] {
        ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
    });
}

void StoryArchiveLayer::onClickedEventGroup(const MEventGroup& group) {
    // Opening an event stays inside this layer, so the busy flag is tested but not raised.
    if (getIsMovePage() || !_relationPageView) return;
    playSE("11001");
    if (_relationStoryTable) _scrollCorrelativeStory = _relationStoryTable->getScrollPosition();
    _currentPageType = kEventStories;
    // Reopening the same event keeps its scroll position, while another one starts at the top.
    // After event 5 at 150, opening 7 resets the position, and going back to 5 then starts at 0
    // too.
    if (group.eventId != _eventId) {
        _eventId = group.eventId;
        _scrollEventStory = 0;
    }
    setupEventStoryPage(_eventId);
    _relationPageView->scrollToPage(1);
    if (_eventStoryList) _eventStoryList->showList();
}

void StoryArchiveLayer::onClickedCorrelativeStoryInfo(const MStory& story) {
    if (getIsMovePage()) return;
    // Stays raised while the popup is open, which blocks the rows and the caption's back button
    // underneath. It is lowered when the popup has closed, or at once if it cannot be created.
    setIsMovePage(true);
    playSE("11001");
    CorrelativeStoryPopup* popup = CorrelativeStoryPopup::createPopup();
    if (!popup) {
        engine::log(engine::LogLevel::Error, "StoryArchiveLayer: the relation popup cannot be read");
        setIsMovePage(false);
        return;
    }
    // keyBackClicked finds the popup by this name.
    popup->setName(kPopupName);
    popup->setData(story);
    popup->setCallbackOnBack([this](CorrelativeStoryPopup* shown) {
        // The reference keeps the popup alive until its closing action has run, since that action
        // removes it from the layer.
        engine::RefPtr<CorrelativeStoryPopup> keep(shown);
        shown->setCallback(nullptr, engine::CallFunc::create([this, keep] {
                               setIsMovePage(false);
                               playSE("11001");
                               keep->removeFromParent();
                           }));
        shown->close();
    });
    addChild(popup, kPopupZOrder);
    popup->open();
}

void StoryArchiveLayer::keyBackClicked(engine::Event*) {
    // The relation popup is asked first: with the busy flag raised, pressedBack would ignore the
    // key.
    if (auto* popup = dynamic_cast<CorrelativeStoryPopup*>(getChildByName(kPopupName))) {
        popup->keyBackClicked();
        return;
    }
    PelmoraPopupBase* open = getCurrentPopup();
    if (open && open->isOpen()) {
        hidePopup(true);
        return;
    }
    pressedBack(nullptr);
}

void StoryArchiveLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    playSE("11002");
    // From an event page, back returns to the related stories and keeps the screen. The page type
    // is changed as well, so that the next back leaves and a later visit opens on the list.
    if (_currentPageType == kEventStories) {
        _currentPageType = kRelationTab;
        setIsMovePage(false);
        if (_eventStoryList) _scrollEventStory = scrollDistanceOf(*_eventStoryList);
        if (_relationPageView) _relationPageView->scrollToPage(0);
        return;
    }
    setIsMovePage(true);
    leaveTo([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

void StoryArchiveLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void StoryArchiveLayer::notifyCaptionEndComplete(Caption*) {
    // This is where the screen is actually left. A caption that goes away with nothing pending
    // changes no scene.
    if (_pendingAction) _pendingAction();
}
