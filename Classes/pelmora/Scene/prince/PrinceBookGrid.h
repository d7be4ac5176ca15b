#pragma once
// The five-a-row prince lists of the evolution index, the farewell screen and the member-select
// screens of the deck and the support: a table view
// whose rows hold five prince items, its scroll bar, and the scroll distance kept across a
// visit to another screen.
#include <functional>
#include <vector>

namespace engine {
class Node;
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
} // namespace engine
class ConfigSortPrince;
class PrinceBookItem;
class PrinceSortPopup;
class SortedCardContainer;
class SpriteBuilderScrollBar;
class TUserCard;

namespace princebookgrid {
constexpr int kItemsPerRow = 5;
constexpr int kFirstItemTag = 100;
constexpr float kCellWidth = 275;
constexpr float kCellHeight = 55;

// Each event of that name marks the prince of its user card id as protected, in the container the
// screen holds when it comes.
void followProtection(engine::Node* screen, const char* event, SortedCardContainer* const& container);
// Removes every listener of the event.
void stopFollowing(engine::Node* screen, const char* event);

inline int rowsFor(int cards) {
    return (cards + kItemsPerRow - 1) / kItemsPerRow;
}
// The list inside host, grown by the height base has above design; null without a host.
engine::TableView* createTable(engine::Node* host, engine::Node* base, engine::Node* design,
                               engine::TableViewDataSource* source, engine::TableViewDelegate* delegate);
// A free row of the table, or a new one with its five items wired to the two callbacks.
engine::TableViewCell* row(engine::TableView* table, const std::function<void(PrinceBookItem*)>& onClick,
                           const std::function<void(PrinceBookItem*)>& onLongClick);
PrinceBookItem* itemAt(engine::TableViewCell* cell, int column);
// Shows entries row * 5 onwards of cards in the row's items, an item past the last entry
// hidden; mark adds the screen's own state to each shown item.
void fillRow(engine::TableViewCell* cell, engine::TableView* table, long row,
             const SortedCardContainer& cards, const std::function<void(PrinceBookItem*)>& mark);
// The bar while the list is taller than its view, none otherwise; stops any scrolling.
void setupScrollBar(engine::TableView* table, SpriteBuilderScrollBar*& bar, engine::Node* host);
// How far the list is scrolled down from its top.
float scrolledDistance(engine::TableView* table);
// Scrolls to that distance from the top, or to the bottom end when the list is shorter now.
void scrollToDistance(engine::TableView* table, float distance);
// The sort popup's choice over `cards`: applied and saved as `state` when some prince remains;
// otherwise the list keeps `state` and false is answered (the screen says nothing matches).
bool applySortChoice(SortedCardContainer& container, const std::vector<TUserCard>& cards,
                     const PrinceSortPopup& popup, ConfigSortPrince& state);
} // namespace princebookgrid
