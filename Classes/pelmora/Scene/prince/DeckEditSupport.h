#pragma once
// What the deck and supporter editing screens share: the listed cards, the two grids with
// their first cell, the sort button's look and the back key's first steps.
#include <functional>
#include <vector>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"

class MemopiThumbnailView;
class MemopiThumbnailViewItem;
class PelmoraCoreLayer;
class PrinceThumbnailView;
class PrinceThumbnailViewItem;
class SortedCardContainer;
class SortedMemopiContainer;
namespace engine {
class Node;
}

namespace deckedit {

// The player's princes that may join a deck and lie in no warehouse.
std::vector<TUserCard> deckablePrinces();
// The player's memory pieces (not materials), in table order.
std::vector<TUserMemoryPiece> ownedPieces();
// The sort button's image: whether a filter hides entries of the shown list.
const char* sortButtonImage(bool filtered);
bool isFiltered(const SortedCardContainer* cards);
bool isFiltered(const SortedMemopiContainer* pieces);
// The search popups opened from the prince sort popup: hides the first found ("11002").
bool hideSortSearchPopup(engine::Node* screen);
// The back key while the base layer's popup is open: after a failed request it retries the
// request on offer (nothing without one), else closes the popup. False when no popup is open.
bool handleOpenPopupBackKey(PelmoraCoreLayer* layer, bool connectionFailed, bool byBackKey);
// Removes a popup that may be running the callback that removes it.
void removeKeepingAlive(engine::Node* popup);

// A grid whose cell 0 is the reset cell; the other cells show entries index - 1.
template <class Item> struct GridHooks {
    std::function<int()> entryCount;     // the entries shown by the list
    bool resetCellWithoutEntries = true; // the reset cell stands even with no entry
    std::function<bool()> resetsOneSlot; // the reset cell empties only the selected slot
    std::function<void(Item*, int entry)> fill;
    std::function<void()> onResetCell;
    std::function<void(Item*)> onTap;
    std::function<void(Item*, int entry)> onLongTap;
    std::function<void()> afterTap;
};
PrinceThumbnailView* createPrinceGrid(engine::Node* placeholder,
                                      const GridHooks<PrinceThumbnailViewItem>& hooks);
MemopiThumbnailView* createMemopiGrid(engine::Node* placeholder,
                                      const GridHooks<MemopiThumbnailViewItem>& hooks);

} // namespace deckedit
