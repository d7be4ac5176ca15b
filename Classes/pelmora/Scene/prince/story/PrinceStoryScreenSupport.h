#pragma once
// What the prince story screens share: the section tutorial (started once the entering
// transition has ended, laid over the screen 0.1 s after the start reply, removed when it
// finishes) and the list table.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/story/MEventStoryGroup.h"

class MQuest;
class PelmoraCoreLayer;

namespace princestory {

constexpr int kSectionTutorialTag = 101;
constexpr int kSectionTutorialZOrder = 2147483643;

// Sends the start when the tutorial was never started, else lays the overlay at once.
void checkSectionTutorial(PelmoraCoreLayer* layer, int sceneType);
void setSectionTutorialParts(PelmoraCoreLayer* layer, int sceneType);
// A tutorial reply: the start lays the overlay after 0.1 s, the finish removes it.
void onSectionTutorialReply(PelmoraCoreLayer* layer, int sceneType, const std::string& apiPath);
void removeSectionTutorialParts(PelmoraCoreLayer* layer);

// The back key of a story screen closes its open popup first (hidePopup(byBackKey)); true
// when it did, and the screen's own back is left for the next press.
bool closeOpenPopupOnBack(PelmoraCoreLayer* layer, bool byBackKey);
// An event's story groups in table order, whatever their show window.
std::vector<MEventStoryGroup> findGroups(int eventId);
// The stories a group plays, in story order; empty for a group without stories.
std::vector<std::int64_t> storiesOf(const MEventStoryGroup& group);
// Once the caption has gone: back through the history for SCENE_LAST, else to the scene
// `next`; 0 (nothing chosen) stays.
void changeAfterCaption(int next);
// The global menu and the status bar, whose chosen scene is reached through the caption: the
// change is stored in `pending` (the screen's own, run when the caption has gone) and the
// caption hidden.
void showMenusLeavingByCaption(PelmoraCoreLayer* layer, std::function<void()>& pending);
// The global menu and the status bar of a story list: a choice is handed to keep, then the
// caption and the list (hideList) are hidden.
void showMenusHidingList(PelmoraCoreLayer* layer, std::function<void(int)> keep,
                         std::function<void()> hideList);
// The change to a scene, kept to be run once the caption has gone.
std::function<void()> sceneChange(int sceneType);
// The modules of a screen that starts quests: the card limit, the warehouse, the mission notice.
void installQuestModules(PelmoraCoreLayer* layer);
// Reads a story in the scenario screen, which comes back to nextSceneType.
void openScenario(std::int64_t storyId, std::int64_t userCardId, std::int64_t questGroupId,
                  int nextSceneType);

// What a quest story's start checks lead to, in the order they are asked: the card space
// (only where the screen has the card limit module), the stamina limit, then the stamina.
enum class QuestStart { CardLimit, StaminaLimit, RecoverWithItem, RecoverWithCoins, Supporter };
QuestStart planQuestStart(const MQuest& quest, bool cardLimitChecked);

} // namespace princestory

class PartsBaseObj;
class PelmoraTableView;
class PrinceStoryListItem;
class QuestListItem;
class SpriteBuilderScrollBar;
namespace engine {
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
} // namespace engine

namespace princestory {

// The list of a story screen: as wide as "node_scroll" and as high as it plus what "node_base"
// has over "node_position", filled from the top, hidden, in "node_position" at the height where
// "node_scroll" stands (the two may lie in different parents), or with ListY::OfScroll at
// "node_scroll"'s own y; with a scroll bar when its rows are taller than the view. Null
// (logged) without those members.
enum class ListY { WhereScrollStands, OfScroll };
PelmoraTableView* createListTable(PartsBaseObj& screen, engine::TableViewDataSource* source,
                                  engine::TableViewDelegate* delegate, const char* name,
                                  SpriteBuilderScrollBar*& scrollBar, ListY y = ListY::WhereScrollStands);

// A cell of a list of quest rows: a reused one, or a new one holding a fresh row (tagged,
// appended to `made`). `item` is null (and the cell bare) when no row could be read.
engine::TableViewCell* questRowCell(engine::TableView* table, int tag, std::vector<QuestListItem*>& made,
                                    QuestListItem*& item);
// The same for a list of story kinds or story parts.
engine::TableViewCell* storyRowCell(engine::TableView* table, int tag,
                                    std::vector<PrinceStoryListItem*>& made, PrinceStoryListItem*& item);
// The quest rows come in one after another (the table shown), or go, the last first.
void showQuestRows(const std::vector<QuestListItem*>& rows, PelmoraTableView* table);
void hideQuestRows(const std::vector<QuestListItem*>& rows);
// A list whose rows show themselves: shown with the table, or hidden; nothing without one.
void showTableRows(PelmoraTableView* table);
void hideTableRows(PelmoraTableView* table);

} // namespace princestory
