/*
 * Draws one deck as two groups of numbered thumbnails, princes and memopi, and reports taps with
 * their slot number. Nodes are looked up by name at each use, and a slot the layout lacks is
 * skipped. setDispData comes first: it empties the slots, installs the tap delegates and fills in
 * the deck, after which the other setters change single slots. changeView brings one group to the
 * front, using the positions that onEnter saved.
 */
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCell.h"

#include <string>

#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/DeckTotalStatusNode.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {
// Builds a layout name from a stem and a slot number: "prince_thumbnail" and 3 give
// "prince_thumbnail3".
std::string slotName(const char* pattern, int n) {
    return std::string(pattern) + std::to_string(n);
}
} // namespace

DeckSelectAtOnceTableCell* DeckSelectAtOnceTableCell::create() {
    return engine::createAutoreleased<DeckSelectAtOnceTableCell>();
}

DeckSelectAtOnceTableCell::~DeckSelectAtOnceTableCell() = default;

// The configured number of slots per deck; loops over slots run from 1 up to and including it.
int DeckSelectAtOnceTableCell::slotCount() {
    return PelmoraAppConfig::getDeckSlotCount();
}

// Saves where the layout placed the two groups. changeView moves the groups, so the positions must
// be read before its first call. A missing group is saved as a default position, which changeView
// does not use because it stops when either group is absent.
void DeckSelectAtOnceTableCell::onEnter() {
    PartsBase::onEnter();
    engine::Node* princeNode = getObject("princeNode");
    engine::Node* memopiNode = getObject("memopiNode");
    _princeNodePosition = princeNode ? princeNode->getPosition() : engine::Vec2();
    _memopiNodePosition = memopiNode ? memopiNode->getPosition() : engine::Vec2();
}

// Callers test the result for null, since a slot number may have no thumbnail in the layout.
PrinceThumbnailViewItem* DeckSelectAtOnceTableCell::getPrinceThumbnail(int slotNo) const {
    return getObjectAs<PrinceThumbnailViewItem>(slotName("prince_thumbnail", slotNo));
}

MemopiThumbnailViewItem* DeckSelectAtOnceTableCell::getMemopiThumbnail(int slotNo) const {
    return getObjectAs<MemopiThumbnailViewItem>(slotName("memopi_thumbnail", slotNo));
}

// Empties each prince slot and gives it a delegate that knows its slot number. The callbacks are
// read from the members at the moment of the tap, so one set after this call still takes effect,
// and with none set a tap does nothing.
void DeckSelectAtOnceTableCell::setUpPrinceThumbnail() {
    for (int n = 1; n <= slotCount(); ++n) {
        PrinceThumbnailViewItem* item = getPrinceThumbnail(n);
        if (!item) continue;
        item->setStatus(PrinceThumbnailViewItem::Status::createEmptyStatus(true, 0, n));
        ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
        // The slot number is captured by value, since the loop variable is gone by the time of a
        // tap. Capturing this means the delegate must not be called after the cell has been
        // destroyed.
        delegate->onTap = [this, n](ThumbnailViewItem* tapped, int, int) {
            auto* prince = dynamic_cast<PrinceThumbnailViewItem*>(tapped);
            if (prince && _princeTapCallback) _princeTapCallback(prince, n);
        };
        delegate->onLongTap = [this, n](ThumbnailViewItem* tapped, int, int) {
            auto* prince = dynamic_cast<PrinceThumbnailViewItem*>(tapped);
            if (prince && _princeLongTapCallback) _princeLongTapCallback(prince, n);
        };
        // Asks for the member at call time, so the thumbnail gets the page view from the latest
        // setDispData.
        delegate->getPageView = [this] { return _pageView; };
        item->setDelegate(delegate);
    }
}

// The memopi counterpart of setUpPrinceThumbnail, with its own pair of callbacks.
void DeckSelectAtOnceTableCell::setUpMemopiThumbnail() {
    for (int n = 1; n <= slotCount(); ++n) {
        MemopiThumbnailViewItem* item = getMemopiThumbnail(n);
        if (!item) continue;
        item->setStatus(MemopiThumbnailViewItem::Status::createEmptyStatus(true, 0, n));
        ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
        delegate->onTap = [this, n](ThumbnailViewItem* tapped, int, int) {
            // The delegate hands over the base type; an item of another class is dropped and not
            // passed to the owner.
            auto* piece = dynamic_cast<MemopiThumbnailViewItem*>(tapped);
            if (piece && _memopiTapCallback) _memopiTapCallback(piece, n);
        };
        delegate->onLongTap = [this, n](ThumbnailViewItem* tapped, int, int) {
            auto* piece = dynamic_cast<MemopiThumbnailViewItem*>(tapped);
            if (piece && _memopiLongTapCallback) _memopiLongTapCallback(piece, n);
        };
        delegate->getPageView = [this] { return _pageView; };
        item->setDelegate(delegate);
    }
}

// Both groups are emptied before the deck is read, so a slot that the deck does not list ends up
// empty. With five slots and entries for 1 and 3, the slots 2, 4 and 5 keep the empty status from
// the set-up. Calling it again replaces the earlier deck completely.
void DeckSelectAtOnceTableCell::setDispData(const TUserDeck& deck, ImprovedPageView* pageView) {
    _pageView = pageView;
    setUpPrinceThumbnail();
    setUpMemopiThumbnail();
    for (const TUserDeckCard& slot : deck.deckCardList) {
        PrinceThumbnailViewItem* item = getPrinceThumbnail(slot.slotNo);
        if (!item) continue;
        // An id of 0 marks a slot that is listed but holds no card.
        item->setStatus(slot.userCardId != 0
                            ? PrinceThumbnailViewItem::Status::createDeckSelectStatus(
                                  slot.userCardId, 0, 0, TUserDeck(), 0, false, slot.slotNo, false, true)
                            : PrinceThumbnailViewItem::Status::createEmptyStatus(true, 0, 0));
    }
    for (const TUserDeckMemoryPiece& slot : deck.deckMemoryPieceList) {
        MemopiThumbnailViewItem* item = getMemopiThumbnail(slot.slotNo);
        if (!item) continue;
        // As with the cards, id 0 means an empty slot. A filled one also receives the deck, which
        // the card status above does not.
        item->setStatus(slot.userMemoryPieceId != 0
                            ? MemopiThumbnailViewItem::Status::createDeckBaseStatus(
                                  slot.userMemoryPieceId, 0, deck, 0, slot.slotNo, true)
                            : MemopiThumbnailViewItem::Status::createEmptyStatus(true, 0, slot.slotNo));
    }
}

// Changes one prince slot without touching the others. The picked id goes into the status next to
// the slot's own card id. No new delegate is made, so taps keep using the one installed by
// setDispData.
void DeckSelectAtOnceTableCell::setDispDataTuserCardAt(int slotNo, std::int64_t pickedUserCardId,
                                                       const TUserCard& card, const TUserDeck& deck,
                                                       LoopPageView*, engine::TableView*) {
    if (PrinceThumbnailViewItem* item = getPrinceThumbnail(slotNo))
        item->setStatus(PrinceThumbnailViewItem::Status::createDeckBaseStatus(
            card.userCardId, pickedUserCardId, deck, 0, slotNo, true));
}

// The same single-slot update for a memopi; the page view and table view arguments are not used.
void DeckSelectAtOnceTableCell::setDispDataTUserMemoryPieceAt(int slotNo,
                                                              std::int64_t pickedUserMemoryPieceId,
                                                              const TUserMemoryPiece& piece,
                                                              const TUserDeck& deck, LoopPageView*,
                                                              engine::TableView*) {
    if (MemopiThumbnailViewItem* item = getMemopiThumbnail(slotNo))
        item->setStatus(MemopiThumbnailViewItem::Status::createDeckBaseStatus(
            piece.userMemoryPieceId, pickedUserMemoryPieceId, deck, 0, slotNo, true));
}

// Works on a copy of the present status and changes just the selection flag, so the card or piece
// shown in the slot is kept. isPrince chooses the group, because both number their slots from 1.
void DeckSelectAtOnceTableCell::setNodeSelectVisible(int slotNo, bool visible, bool isPrince) {
    if (isPrince) {
        if (PrinceThumbnailViewItem* item = getPrinceThumbnail(slotNo)) {
            PrinceThumbnailViewItem::Status status = item->getStatus();
            status.selectedImage = visible;
            item->setStatus(status);
        }
        return;
    }
    if (MemopiThumbnailViewItem* item = getMemopiThumbnail(slotNo)) {
        MemopiThumbnailViewItem::Status status = item->getStatus();
        status.selectedImage = visible;
        item->setStatus(status);
    }
}

// Hides or shows the whole thumbnail, whereas setNodeSelectVisible only switches its selection
// image.
void DeckSelectAtOnceTableCell::setNodePrinceVisible(int slotNo, bool visible) {
    if (PrinceThumbnailViewItem* item = getPrinceThumbnail(slotNo)) item->setVisible(visible);
}

// Empties both groups but leaves the delegates in place, so an empty slot can still be tapped to
// fill it.
void DeckSelectAtOnceTableCell::resetDeckView() {
    for (int n = 1; n <= slotCount(); ++n) {
        if (PrinceThumbnailViewItem* item = getPrinceThumbnail(n))
            item->setStatus(PrinceThumbnailViewItem::Status::createEmptyStatus(true, 0, n));
        if (MemopiThumbnailViewItem* item = getMemopiThumbnail(n))
            item->setStatus(MemopiThumbnailViewItem::Status::createEmptyStatus(true, 0, n));
    }
}

// Does nothing when the layout has no totals node.
void DeckSelectAtOnceTableCell::recalcTotalStatus(const DeckTotalStatus& current,
                                                  const DeckTotalStatus& reference) {
    if (auto* totals = getObjectAs<DeckTotalStatusNode>("_deckTotalStatusNode"))
        totals->showTotalStatus(current, reference);
}

// Puts one kind in front at full size and the other behind at half size: with isPrince false,
// members are scaled to 0.5 and memopi to 1. The scales are set even if a group node is missing;
// only the swap of places needs both. Positions come from the saved values and not from the
// current ones, so repeating a call changes nothing.
void DeckSelectAtOnceTableCell::changeView(bool isPrince) {
    for (int n = 1; n <= slotCount(); ++n) {
        const float prince = isPrince ? 1.0f : 0.5f;
        const float memopi = isPrince ? 0.5f : 1.0f;
        setNodeScale(slotName("_deckMemberNode", n), prince, prince);
        setNodeScale(slotName("_deckMemopiNode", n), memopi, memopi);
    }
    engine::Node* princeNode = getObject("princeNode");
    engine::Node* memopiNode = getObject("memopiNode");
    if (!princeNode || !memopiNode) return;
    // The kind in front always stands where the prince group was laid out.
    engine::Node* front = isPrince ? princeNode : memopiNode;
    engine::Node* back = isPrince ? memopiNode : princeNode;
    front->setPosition(_princeNodePosition);
    back->setPosition(_memopiNodePosition);
    engine::Node* parent = front->getParent();
    // Under a common parent the two are reordered through it and sorted at once. With different
    // parents there is no shared order to sort, so each node just gets its own local order.
    if (parent && back->getParent() == parent) {
        parent->reorderChild(front, 100);
        parent->reorderChild(back, 0);
        parent->sortAllChildren();
    } else {
        front->setLocalZOrder(100);
        back->setLocalZOrder(0);
    }
}

// Fetches the animation manager on first use and keeps it. Without one the call does nothing, and
// a later call tries again.
void DeckSelectAtOnceTableCell::runSequenceNamed(const char* name) {
    if (!_animationManager) _animationManager = getAnimationManager();
    if (_animationManager) _animationManager->runAnimationsForSequenceNamed(name);
}
