/*
 * Holds the steps the story screens have in common: judging a quest start, leaving through the
 * caption, running the section tutorial, and building, filling and animating the list. The
 * functions keep no state of their own; the calling screen owns the row vectors, the pending
 * action and the scroll bar pointer and passes them in. A list is built hidden by createListTable,
 * gets its cells through the row cell functions, and becomes visible with one of the show
 * functions. The tutorial moves on through replies, told apart by their path.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/quest/MQuest.h"
#include "Classes/pelmora/data/story/MEventStoryDao.h"
#include "Classes/pelmora/data/story/MEventStoryGroupDao.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/logic/TermQuestEffectLogic.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/mission/MissionClearNotification.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryItem.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimit.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

namespace princestory {

// The first check that fails decides the result. With a cost of 20, a limit of 15 gives
// StaminaLimit; a limit of 30 with 10 stamina leads to one of the two recoveries; exactly 20
// stamina is enough and gives Supporter.
QuestStart planQuestStart(const MQuest& quest, bool cardLimitChecked) {
    const MQuestGroup& group = MQuestGroupDao::selectById(quest.questGroupId);
    const int cost = TermQuestEffectLogic::getQuestPlayCost(group.playCost, questGroupTypeOf(group));
    if (cardLimitChecked && PrinceWarehouseLogic::isOverCardLimit()) return QuestStart::CardLimit;
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    // Asked before the current stamina, because an account whose limit is below the cost would
    // still fall short when filled up to that limit.
    if (account.staminaLimit < cost) return QuestStart::StaminaLimit;
    if (account.stamina < cost)
        return UserItemLogic::isHaveStaminaRecoveryItem() ? QuestStart::RecoverWithItem
                                                          : QuestStart::RecoverWithCoins;
    return QuestStart::Supporter;
}

// A missing layer, no popup or a popup that is not open all give false, so the caller carries on
// with its own back action.
bool closeOpenPopupOnBack(PelmoraCoreLayer* layer, bool byBackKey) {
    PelmoraPopupBase* popup = layer ? layer->getCurrentPopup() : nullptr;
    if (!popup || !popup->isOpen()) return false;
    layer->hidePopup(byBackKey);
    return true;
}

void changeAfterCaption(int next) {
    ApplicationManager* app = ApplicationManager::getInstance();
    // SCENE_LAST has to be tested first: it stands for a step back in the history and must not be
    // passed on as a scene to build.
    if (next == SCENE_LAST)
        app->changePreviousScene();
    else if (next != 0)
        app->changeSceneExec(SceneBuildInfo(next, nullptr));
}

void showMenusLeavingByCaption(PelmoraCoreLayer* layer, std::function<void()>& pending) {
    // `pending` is captured by reference and written when a menu entry is chosen, long after this
    // function has returned. It must therefore be a member that lives as long as the menus, not a
    // local of the caller.
    auto navigate = [layer, &pending](PelmoraSceneType type) {
        // Stored before the caption is hidden, so the action is in place whenever the caption
        // reports its end. A later choice replaces an earlier one.
        pending = sceneChange(type);
        layer->hideCaption();
        return true;
    };
    layer->showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    layer->showStatusBar(true, 0.5f, 0.2f, navigate, true);
}

void showMenusHidingList(PelmoraCoreLayer* layer, std::function<void(int)> keep,
                         std::function<void()> hideList) {
    // keep and hideList are captured by value, since the menus call them after this function has
    // ended. Whatever those two refer to must still exist then.
    auto navigate = [layer, keep, hideList](PelmoraSceneType type) {
        keep(type);
        layer->hideCaption();
        hideList();
        return true;
    };
    layer->showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    layer->showStatusBar(true, 0.5f, 0.2f, navigate, true);
}

std::function<void()> sceneChange(int sceneType) {
    // Only the scene number is captured; the manager is looked up when the action runs, and
    // nothing changes until then.
    return [sceneType] {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
    };
}

void installQuestModules(PelmoraCoreLayer* layer) {
    ExpandCardLimit::installOn(layer);
    PrinceWarehouseModule::installOn(layer);
    MissionClearNotification::installOn(layer);
}

void openScenario(std::int64_t storyId, std::int64_t userCardId, std::int64_t questGroupId,
                  int nextSceneType) {
    ScenarioSecondLayerParameter parameter;
    parameter.userCardId = userCardId;
    parameter.storyId = storyId;
    parameter.questGroupId = questGroupId;
    parameter.nextSceneType = nextSceneType;
    ApplicationManager::getInstance()->changeScene(SCENE_SCENARIO_SECOND_TOP, parameter);
}

void showQuestRows(const std::vector<QuestListItem*>& rows, PelmoraTableView* table) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setVisible(false);
        // Each row starts 0.02 s after the one before: three rows get 0, 0.02 and 0.04 s. They are
        // made invisible first, so that none shows ahead of its turn once the table appears.
        rows[i]->show(0.02f * static_cast<float>(i));
    }
    if (table) table->setVisible(true);
}

void hideQuestRows(const std::vector<QuestListItem*>& rows) {
    const std::size_t n = rows.size();
    for (std::size_t i = 0; i < n; ++i)
        rows[i]->hide(static_cast<float>(n + 1 - i) * 0.017f);
}

void showTableRows(PelmoraTableView* table) {
    if (!table) return;
    table->showListItem();
    table->setVisible(true);
}

void hideTableRows(PelmoraTableView* table) {
    if (table) table->hideListItem();
}

// Three outcomes: nothing when the state says there is no tutorial to show, a start request when
// it was not started, and otherwise the overlay directly, as a started tutorial needs no second
// request.
void checkSectionTutorial(PelmoraCoreLayer* layer, int sceneType) {
    ConfigTutorialState* state = ConfigTutorialState::getInstance();
    if (!state->checkShowSectionTutorial(sceneType, 0)) return;
    if (state->notStartedSectionTutorial(sceneType, 0))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(sceneType, layer, 0);
    else
        setSectionTutorialParts(layer, sceneType);
}

void setSectionTutorialParts(PelmoraCoreLayer* layer, int sceneType) {
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) {
        engine::log(engine::LogLevel::Warn, "prince story: no tutorial overlay; the screen opens without it");
        return;
    }
    parts->setWindowVisible(false);
    parts->setTag(kSectionTutorialTag);
    parts->setWaitManager(layer);
    layer->addChild(parts, kSectionTutorialZOrder);
    // Set before initializeSectionParts, so that an error raised during that call already finds
    // its handler and the overlay is taken off the screen.
    parts->setCallbackSectionInitialError([](TutorialMessageParts* p) {
        if (p) p->removeFromParent();
    });
    parts->initializeSectionParts(layer, sceneType, 0, 0);
    // Finishing only hides the window and sends the request; the overlay node stays a child of the
    // layer until the finish reply reaches onSectionTutorialReply.
    parts->setCallbackMessageFinish([layer, sceneType](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(sceneType, layer, 0);
    });
}

void onSectionTutorialReply(PelmoraCoreLayer* layer, int sceneType, const std::string& apiPath) {
    if (apiPath == ConfigSectionTutorial::kStartPath)
        layer->scheduleOnce([layer, sceneType](float) { setSectionTutorialParts(layer, sceneType); }, 0.1f,
                            "princeStorySectionTutorial");
    else if (apiPath == ConfigSectionTutorial::kFinishPath)
        removeSectionTutorialParts(layer);
}

void removeSectionTutorialParts(PelmoraCoreLayer* layer) {
    // The cast gives null both for no child and for a child of another type under this tag, so a
    // repeated call does nothing.
    if (auto* parts = dynamic_cast<TutorialMessageParts*>(layer->getChildByTag(kSectionTutorialTag)))
        parts->removeFromParent();
}

} // namespace princestory

namespace princestory {

PelmoraTableView* createListTable(PartsBaseObj& screen, engine::TableViewDataSource* source,
                                  engine::TableViewDelegate* delegate, const char* name,
                                  SpriteBuilderScrollBar*& scrollBar, ListY y) {
    engine::Node* scroll = screen.getObject("node_scroll");
    engine::Node* position = screen.getObject("node_position");
    if (!scroll || !position) {
        engine::log(engine::LogLevel::Error, "prince story: the layout has no node_scroll or node_position");
        return nullptr;
    }
    engine::Size size = scroll->getContentSize();
    // The view grows by what the base is taller than the position node: a scroll node 600 high
    // with a base of 960 and a position node of 800 gives 760. The width is left as it is.
    size.height +=
        screen.getNodeContentSizeHeight("node_base") - screen.getNodeContentSizeHeight("node_position");
    PelmoraTableView* table = PelmoraTableView::create(source, size);
    // The table goes into "node_position" but stands where "node_scroll" stands, its y read in
    // the table's own parent. Taking "node_scroll"'s own y there would put the list's first
    // row under the part tabs whenever "node_position" is raised above that node's parent: a
    // tap on the row would then reach a tab and switch to a list the screen never fills.
    const engine::Vec2 at = position->convertToNodeSpace(
        scroll->getParent() ? scroll->getParent()->convertToWorldSpace(scroll->getPosition())
                            : scroll->getPosition());
    table->setPosition(engine::Vec2(0, y == ListY::OfScroll ? scroll->getPositionY() : at.y));
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setDelegate(delegate);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setName(name);
    position->addChild(table);
    // The rows must be laid out before the content offset is read below, because the offset
    // depends on their total height.
    table->reloadData();
    table->setVisible(false);
    // Filled from the top, a list taller than its view starts at a negative offset: a view of 500
    // with 800 of rows stands at -300. A list that fits gets no bar, and the caller's scrollBar
    // pointer is then left untouched.
    if (table->getContentOffset().y < 0) {
        scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (scrollBar) {
            position->addChild(scrollBar);
            scrollBar->init(table, 0);
            scrollBar->setPosition(
                engine::Vec2(table->getPositionX() + size.width - 5, table->getPositionY()));
        }
    }
    return table;
}

namespace {
// Item needs a kLayout and must be the type that layout loads. `made` grows only for fresh rows,
// so it lists the row objects in the order they were made, not one entry per table index; the
// caller still has to fill a reused row with the data of its new index.
template <class Item>
engine::TableViewCell* rowCell(engine::TableView* table, int tag, std::vector<Item*>& made, Item*& item) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell) {
        // Found by the tag set when the cell was made, so a table must use the same tag
        // throughout. A cell that was left bare gives a null item again.
        item = dynamic_cast<Item*>(cell->getChildByTag(tag));
        return cell;
    }
    cell = engine::TableViewCell::create();
    item = dynamic_cast<Item*>(PartsBase::loadUI(Item::kLayout));
    if (!item) return cell;
    made.push_back(item);
    item->setTag(tag);
    cell->addChild(item);
    return cell;
}
} // namespace

engine::TableViewCell* questRowCell(engine::TableView* table, int tag, std::vector<QuestListItem*>& made,
                                    QuestListItem*& item) {
    return rowCell(table, tag, made, item);
}

engine::TableViewCell* storyRowCell(engine::TableView* table, int tag,
                                    std::vector<PrinceStoryListItem*>& made, PrinceStoryListItem*& item) {
    return rowCell(table, tag, made, item);
}

// Walks the whole group table and returns copies; an event without groups gives an empty vector.
std::vector<MEventStoryGroup> findGroups(int eventId) {
    std::vector<MEventStoryGroup> groups;
    auto [it, end] = MEventStoryGroupDao::selectAll();
    for (; it != end; ++it)
        if (it->second.eventId == eventId) groups.push_back(it->second);
    return groups;
}

std::vector<std::int64_t> storiesOf(const MEventStoryGroup& group) {
    std::vector<std::int64_t> ids;
    auto [it, end] = MEventStoryDao::selectAll();
    // Both ids must match, so equal group numbers under two events do not mix their stories.
    for (; it != end; ++it)
        if (it->second.eventId == group.eventId && it->second.eventStoryGroupId == group.eventStoryGroupId)
            ids.push_back(it->second.storyId);
    // The result follows ascending story id, whatever order the table is walked in.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace princestory
