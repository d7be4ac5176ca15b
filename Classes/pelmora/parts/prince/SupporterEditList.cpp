/*
 * Fills two parallel rows of seven thumbnails, finds each thumbnail by a numbered node name, and
 * swaps which row stands in front. Both setDispData overloads first run wireThumbnails, which
 * empties the slots and hooks their taps to the stored callbacks, and then put the real statuses
 * on top. changeView moves the rows between two recorded spots, so the layout's positions have to
 * be read before it runs: the map overload does this itself, while after the id overload it is
 * left to onEnter. Slot numbers run from 1 to 7 in node names and callbacks, but the lists and the
 * map are indexed from 0.
 */
#include "Classes/pelmora/parts/prince/SupporterEditList.h"

#include <string>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "engine/layout/LayoutAnimationManager.h"

namespace {
// The pattern is a plain prefix in which nothing is replaced: "prince_thumbnail" and 3 give
// "prince_thumbnail3".
std::string slotName(const char* pattern, int n) {
    return std::string(pattern) + std::to_string(n);
}

// Reads past the end as 0, the id of an empty slot: with two ids, index 1 gives the second and
// index 2 gives 0. Only the upper bound is checked, so the index must not be negative.
std::int64_t at(const std::vector<std::int64_t>& ids, int index) {
    return index < static_cast<int>(ids.size()) ? ids[index] : 0;
}
} // namespace

SupporterEditList* SupporterEditList::create() {
    return engine::createAutoreleased<SupporterEditList>();
}

SupporterEditList::~SupporterEditList() = default;

void SupporterEditList::onEnter() {
    PartsBase::onEnter();
    // A zero position counts as not yet recorded. Positions already taken are kept, because
    // changeView may have swapped the rows before the node enters the scene, and reading them
    // again would then record the swapped places.
    if (_frontPosition == engine::Vec2() || _backPosition == engine::Vec2()) setDefaultPosition();
}

PrinceThumbnailViewItem* SupporterEditList::getPrinceThumbnail(int slotNumber) const {
    return getObjectAs<PrinceThumbnailViewItem>(slotName("prince_thumbnail", slotNumber));
}

MemopiThumbnailViewItem* SupporterEditList::getMemopiThumbnail(int slotNumber) const {
    return getObjectAs<MemopiThumbnailViewItem>(slotName("memopi_thumbnail", slotNumber));
}

// Gives every thumbnail found an empty status and a new delegate; a slot whose node the layout
// lacks is skipped. It has to run before the real statuses are set, since it overwrites whatever
// status the slot had.
void SupporterEditList::wireThumbnails() {
    for (int n = 1; n <= kSlotCount; ++n) {
        if (PrinceThumbnailViewItem* item = getPrinceThumbnail(n)) {
            PrinceThumbnailViewItem::Status empty =
                PrinceThumbnailViewItem::Status::createEmptyStatus(true, 0, n);
            empty.attrFrame = true;
            item->setStatus(empty);
            // The lambdas capture n by value, so each delegate reports its own slot number
            // whatever the thumbnail shows at that moment.
            ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
            // The stored callback is read at tap time, so a later setter still reaches it.
            delegate->onTap = [this, n](ThumbnailViewItem* tapped, int, int) {
                if (_callbackOnPrinceTap)
                    _callbackOnPrinceTap(dynamic_cast<PrinceThumbnailViewItem*>(tapped), n);
            };
            delegate->onLongTap = [this, n](ThumbnailViewItem* tapped, int, int) {
                if (_callbackOnPrinceLongTap)
                    _callbackOnPrinceLongTap(dynamic_cast<PrinceThumbnailViewItem*>(tapped), n);
            };
            item->setDelegate(delegate);
        }
        if (MemopiThumbnailViewItem* item = getMemopiThumbnail(n)) {
            item->setStatus(MemopiThumbnailViewItem::Status::createEmptyStatus(true, 0, n));
            ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
            delegate->onTap = [this, n](ThumbnailViewItem* tapped, int, int) {
                if (_callbackOnMemopiTap)
                    _callbackOnMemopiTap(dynamic_cast<MemopiThumbnailViewItem*>(tapped), n);
            };
            delegate->onLongTap = [this, n](ThumbnailViewItem* tapped, int, int) {
                if (_callbackOnMemopiLongTap)
                    _callbackOnMemopiLongTap(dynamic_cast<MemopiThumbnailViewItem*>(tapped), n);
            };
            item->setDelegate(delegate);
        }
    }
}

void SupporterEditList::setDispData(const std::vector<std::int64_t>& princeIds,
                                    const std::vector<std::int64_t>& memopiIds, std::int64_t selectedPrinceId,
                                    std::int64_t selectedMemopiId) {
    wireThumbnails();
    // The status factories look slots up in full lists; a short list reads as empty slots.
    std::vector<std::int64_t> princes(kSlotCount, 0);
    std::vector<std::int64_t> pieces(kSlotCount, 0);
    // Both lists are completed before the first status is built, so even slot 1 is given all seven
    // entries. Ids {11, 12} become {11, 12, 0, 0, 0, 0, 0}, and entries past the seventh are
    // ignored.
    for (int i = 0; i < kSlotCount; ++i) {
        princes[i] = at(princeIds, i);
        pieces[i] = at(memopiIds, i);
    }
    for (int i = 0; i < kSlotCount; ++i)
        if (PrinceThumbnailViewItem* item = getPrinceThumbnail(i + 1))
            item->setStatus(PrinceThumbnailViewItem::Status::creatSupportBaseStatus(
                princes[i], selectedPrinceId, princes, 0, i + 1, false));
    // The memory-piece statuses also take the prince ids, so this row depends on both lists.
    for (int i = 0; i < kSlotCount; ++i)
        if (MemopiThumbnailViewItem* item = getMemopiThumbnail(i + 1))
            item->setStatus(MemopiThumbnailViewItem::Status::createSupportBaseStatus(
                pieces[i], selectedMemopiId, pieces, princes, 0, i + 1, true));
}

void SupporterEditList::setDispData(const std::map<int, const ConfigSupporter*>& supportersBySlot) {
    // Records the spots of the rows as they stand now, ready for a changeView that follows
    // directly.
    setDefaultPosition();
    wireThumbnails();
    // Map key i belongs to node number i + 1: the supporter under key 2 lands in
    // prince_thumbnail3.
    for (int i = 0; i < kSlotCount; ++i) {
        auto found = supportersBySlot.find(i);
        // A null pointer stored in the map is treated like a missing key.
        const ConfigSupporter* supporter =
            found != supportersBySlot.end() && found->second ? found->second : nullptr;
        // An empty slot goes through the same factory with a default card, level 0 and no love
        // flag, so nothing of an earlier supporter is passed on.
        if (PrinceThumbnailViewItem* item = getPrinceThumbnail(i + 1))
            item->setStatus(supporter ? PrinceThumbnailViewItem::Status::createSupportInfoStatus(
                                            supporter->supportCardDto, false, i + 1, supporter->dearnessLevel,
                                            supporter->isLove)
                                      : PrinceThumbnailViewItem::Status::createSupportInfoStatus(
                                            TUserCard(), false, i + 1, 0, false));
        if (MemopiThumbnailViewItem* item = getMemopiThumbnail(i + 1))
            item->setStatus(supporter
                                ? MemopiThumbnailViewItem::Status::creatSupportInfoStatus(
                                      supporter->supportMemoryPiece, supporter->supportCardDto, 0, i + 1)
                                : MemopiThumbnailViewItem::Status::creatSupportInfoStatus(
                                      TUserMemoryPiece(), TUserCard(), 0, i + 1));
    }
    setNodeOpacity("image_inner_frame", 128);
}

void SupporterEditList::changeView(bool isPrinceRowFront) {
    engine::Node* princeNode = getObject("princeNode");
    engine::Node* memopiNode = getObject("memopiNode");
    // Both rows are needed for a swap; if one is missing, scales, positions and order all stay as
    // they were.
    if (!princeNode || !memopiNode) return;
    for (int n = 1; n <= kSlotCount; ++n) {
        const float prince = isPrinceRowFront ? 1.0f : 0.5f;
        const float memopi = isPrinceRowFront ? 0.5f : 1.0f;
        setNodeScale(slotName("_deckMemberNode", n), prince, prince);
        setNodeScale(slotName("_deckMemopiNode", n), memopi, memopi);
    }
    engine::Node* front = isPrinceRowFront ? princeNode : memopiNode;
    engine::Node* back = isPrinceRowFront ? memopiNode : princeNode;
    front->setPosition(_frontPosition);
    back->setPosition(_backPosition);
    // Order only counts among siblings, so the back row is reordered here only if it shares the
    // front row's parent. Without a parent, the z-orders are set directly on the nodes.
    if (engine::Node* parent = front->getParent()) {
        parent->reorderChild(front, 100);
        if (back->getParent() == parent) parent->reorderChild(back, 0);
        parent->sortAllChildren();
    } else {
        front->setLocalZOrder(100);
        back->setLocalZOrder(0);
    }
}

void SupporterEditList::setNodeSelectVisible(int slotNumber, bool visible, bool isPrince) {
    if (isPrince) {
        if (PrinceThumbnailViewItem* item = getPrinceThumbnail(slotNumber)) {
            // The status is copied, changed in one field and set again, which keeps the rest of
            // what the slot shows.
            PrinceThumbnailViewItem::Status status = item->getStatus();
            status.selectedImage = visible;
            item->setStatus(status);
        }
        return;
    }
    if (MemopiThumbnailViewItem* item = getMemopiThumbnail(slotNumber)) {
        MemopiThumbnailViewItem::Status status = item->getStatus();
        status.selectedImage = visible;
        item->setStatus(status);
    }
}

void SupporterEditList::setNodePrinceVisible(int slotNumber, bool visible) {
    if (PrinceThumbnailViewItem* item = getPrinceThumbnail(slotNumber)) item->setVisible(visible);
}

// The manager is fetched on first use and then kept; as long as there is none, the call does
// nothing and the next one tries again.
void SupporterEditList::runSequenceNamed(const char* name) {
    if (!_animationManager) _animationManager = getAnimationManager();
    if (_animationManager) _animationManager->runAnimationsForSequenceNamed(name);
}

// Takes the prince row's current place as the front spot and the memory-piece row's as the back
// spot, so it expects the prince row to be in front when called. A missing row records zero, which
// onEnter treats as unset.
void SupporterEditList::setDefaultPosition() {
    engine::Node* princeNode = getObject("princeNode");
    engine::Node* memopiNode = getObject("memopiNode");
    _frontPosition = princeNode ? princeNode->getPosition() : engine::Vec2();
    _backPosition = memopiNode ? memopiNode->getPosition() : engine::Vec2();
}
