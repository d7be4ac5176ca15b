/*
 * Builds the card lists, the two thumbnail grids and the back key steps that the deck editing
 * screens have in common. The list functions read the data tables and filter the rows. createGrid
 * turns a GridHooks value into a delegate for either view class, so the shift between cell index
 * and entry index is kept in one place. The back key functions return true when they have used up
 * the key press, and a caller tries its next step only on false.
 */
#include "Classes/pelmora/Scene/prince/DeckEditSupport.h"

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardCustomDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/logic/SortedMemopiContainer.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailView.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailView.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceCountrySearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"

namespace deckedit {

std::vector<TUserCard> deckablePrinces() {
    std::vector<TUserCard> cards;
    // The deck flag is in the master row found by cardId, so each card costs one lookup; a card
    // whose deckAssignType is 0 is left out.
    for (const TUserCard& card : TUserCardCustomDao::selectOutOfWarehouse())
        if (MCardDao::selectById(card.cardId).deckAssignType != 0) cards.push_back(card);
    return cards;
}

std::vector<TUserMemoryPiece> ownedPieces() {
    std::vector<TUserMemoryPiece> pieces;
    auto [begin, end] = TUserMemoryPieceDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (MemopiLogic::isPiece(it->second)) pieces.push_back(it->second);
    return pieces;
}

const char* sortButtonImage(bool filtered) {
    return filtered ? "images/ui/btn_00253.png" : "images/ui/btn_00254.png";
}

// A filter shows as a difference between the shown and the full count: 40 of 52 is filtered, 52 of
// 52 is not, even if the order changed. A null container counts as unfiltered.
bool isFiltered(const SortedCardContainer* cards) {
    return cards && cards->getCardCount() != cards->getCardAllCount();
}

bool isFiltered(const SortedMemopiContainer* pieces) {
    return pieces && pieces->getViewIndexList().size() != pieces->getAllIndexList().size();
}

namespace {
// Gives the four casts one signature so that they fit in a table; a null node or one of another
// class comes back as null.
template <class Popup> PartsBase* popupOfKind(engine::Node* node) {
    return dynamic_cast<Popup*>(node);
}
} // namespace

bool hideSortSearchPopup(engine::Node* screen) {
    // A child of one of these names but of another class is not the popup.
    static constexpr struct {
        const char* name;
        PartsBase* (*kind)(engine::Node*);
    } kPopups[] = {
        {"pelmora-popup-PrinceSelectPopup", &popupOfKind<PrinceGallerySelectPopup>},
        {"pelmora-popup-PrinceNameSearchPopup", &popupOfKind<PrinceNameSearchPopup>},
        {"pelmora-popup-EventSkillSearchPopup", &popupOfKind<EventSkillSearchPopup>},
        {"pelmora-popup-PrinceCountrySearchPopup", &popupOfKind<PrinceCountrySearchPopup>},
    };
    // Stops at the first match in table order, so one key press hides at most one popup.
    for (const auto& entry : kPopups) {
        PartsBase* popup = entry.kind(screen->getChildByName(entry.name));
        if (!popup) continue;
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        popup->hide(0);
        return true;
    }
    return false;
}

bool handleOpenPopupBackKey(PelmoraCoreLayer* layer, bool connectionFailed, bool byBackKey) {
    if (!layer->currentPopup || !layer->currentPopup->isOpen()) return false;
    if (connectionFailed) {
        auto* request = dynamic_cast<ConfigBase*>(layer->retryNotifyRequest);
        // With nothing to retry the popup stays open, yet the key counts as used, so the caller
        // does not go on to leave the screen.
        if (!request) return true;
        layer->showLoadingConnect();
        request->retryRequest();
    }
    layer->hidePopup(byBackKey);
    return true;
}

void removeKeepingAlive(engine::Node* popup) {
    if (!popup) return;
    // Removing the popup from its parent may drop the last other reference; this one keeps the
    // node valid until removeFromParent has returned.
    engine::RefPtr<engine::Node> keep(popup);
    popup->removeAllChildren();
    popup->removeFromParent();
}

namespace {
template <class View, class Delegate, class Item>
View* createGrid(engine::Node* placeholder, const GridHooks<Item>& hooks) {
    Delegate* delegate = Delegate::create();
    // The hooks are captured by value because the delegate's functions run long after the caller's
    // reference may be gone. Five entries give 6 cells; no entries give 1 cell, or 0 when
    // resetCellWithoutEntries is false.
    delegate->itemCount = [hooks] {
        const int n = hooks.entryCount ? hooks.entryCount() : 0;
        return n > 0 || hooks.resetCellWithoutEntries ? n + 1 : 0;
    };
    delegate->updateItem = [hooks](View*, Item* item, int column, int row) {
        if (!item) return;
        const int i = View::convertIndex(column, row);
        if (i == 0) {
            item->setExtraMode(hooks.resetsOneSlot && hooks.resetsOneSlot()
                                   ? ThumbnailViewItem::EXTRA_MODE_RESET
                                   : ThumbnailViewItem::EXTRA_MODE_ALL_RESET);
            return;
        }
        // An item that stood for the reset cell before would otherwise keep that look over an
        // entry.
        item->setExtraMode(ThumbnailViewItem::EXTRA_MODE_NONE);
        if (hooks.fill) hooks.fill(item, i - 1);
    };
    delegate->onTap = [hooks](View*, Item* item, int column, int row) {
        if (View::convertIndex(column, row) == 0) {
            if (hooks.onResetCell) hooks.onResetCell();
        } else if (hooks.onTap) {
            hooks.onTap(item);
        }
        if (hooks.afterTap) hooks.afterTap();
    };
    delegate->onLongTap = [hooks](View*, Item* item, int column, int row) {
        // The count is asked again at the time of the press. With 5 entries the indexes 1 to 5
        // pass as entries 0 to 4, while the reset cell and anything past the end are ignored.
        const int i = View::convertIndex(column, row);
        if (i >= 1 && i - 1 < (hooks.entryCount ? hooks.entryCount() : 0) && hooks.onLongTap)
            hooks.onLongTap(item, i - 1);
    };
    delegate->isClickEventEnabled = [] { return true; };
    View* view = View::create(placeholder, delegate);
    // Comes after the delegate has all its functions, since filling the items calls them.
    view->updateAllItems();
    return view;
}
} // namespace

PrinceThumbnailView* createPrinceGrid(engine::Node* placeholder,
                                      const GridHooks<PrinceThumbnailViewItem>& hooks) {
    return createGrid<PrinceThumbnailView, PrinceThumbnailViewDelegate>(placeholder, hooks);
}

MemopiThumbnailView* createMemopiGrid(engine::Node* placeholder,
                                      const GridHooks<MemopiThumbnailViewItem>& hooks) {
    return createGrid<MemopiThumbnailView, MemopiThumbnailViewDelegate>(placeholder, hooks);
}

} // namespace deckedit
