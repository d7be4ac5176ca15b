/*
 * Fills the fixed thumbnail slots of a page from a list of memory pieces, marking the ones the
 * player owns. The first fill also creates one delegate that the slots share; it turns their taps
 * into the page's click callback and gives them the parent page view. Slots are found by the names
 * PrinceGallerySelectPage defines, so the two layouts must keep the same naming.
 */
#include "Classes/pelmora/parts/prince/gallery/MemopiGallerySelectPage.h"

#include <map>

#include "Classes/pelmora/data/memopi/MMemoryPiece.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPage.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"

MemopiGallerySelectPage* MemopiGallerySelectPage::create() {
    return engine::createAutoreleased<MemopiGallerySelectPage>();
}

// Defined here because the header only forward-declares ThumbnailViewItemDelegate, and releasing
// _delegate needs the complete type.
MemopiGallerySelectPage::~MemopiGallerySelectPage() = default;

// The pointers refer to the caller's vector and are used only during the call; the other overload
// keeps none of them.
void MemopiGallerySelectPage::setMemoryPieceInfo(const std::vector<MMemoryPiece>& pieces) {
    std::vector<const MMemoryPiece*> pointers;
    pointers.reserve(pieces.size());
    for (const MMemoryPiece& piece : pieces)
        pointers.push_back(&piece);
    setMemoryPieceInfo(pointers);
}

void MemopiGallerySelectPage::setMemoryPieceInfo(const std::vector<const MMemoryPiece*>& pieces) {
    // The player's piece of each kind; of two of one kind the last in key order wins.
    std::map<std::int64_t, std::int64_t> owned;
    auto [begin, end] = TUserMemoryPieceDao::selectAll();
    for (auto it = begin; it != end; ++it)
        owned[it->second.memoryPieceId] = it->second.userMemoryPieceId;

    constexpr int kItemCount = PrinceGallerySelectPage::kItemCount;
    if (!_delegate) {
        _delegate = ThumbnailViewItemDelegate::create();
        _delegate->onTap = [this](ThumbnailViewItem* item, int, int) {
            auto* tapped = dynamic_cast<MemopiThumbnailViewItem*>(item);
            if (tapped && _onClick) _onClick(tapped);
        };
        // Reads the member when asked, not when the delegate is made.
        _delegate->getPageView = [this] { return _parentPageView; };
        for (int i = 0; i < kItemCount; ++i)
            if (auto* item = getObjectAs<ThumbnailViewItem>(PrinceGallerySelectPage::itemName(i)))
                item->setDelegate(_delegate.get());
    }
    for (int i = 0; i < kItemCount; ++i) {
        auto* item = getObjectAs<MemopiThumbnailViewItem>(PrinceGallerySelectPage::itemName(i));
        if (!item) continue;
        // List position and slot match one to one, and gaps are not closed up: for a list of
        // piece, null, piece, slots 0 and 2 are filled and slot 1 is hidden like those past the
        // end.
        if (i < static_cast<int>(pieces.size()) && pieces[i]) {
            const std::int64_t id = pieces[i]->memoryPieceId;
            auto mine = owned.find(id);
            // A user piece id of 0 stands for a piece the player lacks.
            item->setStatus(MemopiThumbnailViewItem::Status::createGalleryStatus(
                id, mine != owned.end() ? mine->second : 0, 0));
            item->setTag(i);
        } else {
            item->setVisible(false);
        }
    }
}
