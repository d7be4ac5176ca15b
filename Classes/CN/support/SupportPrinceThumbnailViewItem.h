#pragma once
// A prince of the support editor's grid: the prince thumbnail read from the support layout,
// with the support editor's status.
#include <cstdint>

#include "Classes/CN/support/SupportThumbnailView.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"

class TUserSupport;

class SupportPrinceThumbnailViewItem : public PrinceThumbnailViewItem {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/support/SupportPrinceThumbnailViewItem";

    class Status : public PrinceThumbnailViewItem::Status {
    public:
        // A candidate of the slot being edited: slotUserCardId shows the remove plate, the
        // selected one is marked and stays tappable; one over the cost limit is masked.
        static Status createDeckSelectStatus(std::int64_t userCardId, std::int64_t slotUserCardId,
                                             std::int64_t selectedUserCardId, const TUserSupport& support,
                                             int sortType, bool ignoredFlag, int slotNo, bool slotFlashing,
                                             bool ignoredShowSort);
    };

    static SupportPrinceThumbnailViewItem* create();
    // Null unless the layout's root is a support prince thumbnail.
    static ThumbnailViewItem* createFromFile(SupportThumbnailViewItemDelegate* delegate);
    const char* getTypeName() const override { return "SupportPrinceThumbnailViewItem"; }

    // The prince thumbnail's steps without its reset cell and support mark, with the setters
    // below in place of its own.
    void setStatus(const PrinceThumbnailViewItem::Status& s) { fillStatus(*this, s, true); }
    // No before-evolution badge; the event mark is looked up even without "node_effect".
    void setPrince(const PrinceThumbnailViewItem::Status& s);
    // The owned card's style goes to the face's background "img_bk"; a face without one (the
    // shipped face) takes it on its picture, or a dressed prince would show its base card.
    void applyPrinceStyle(const PrinceThumbnailViewItem::Status& s);
    // A sort type past the table's (above 9) leaves the caption as it was.
    void setPrinceStatus(const PrinceThumbnailViewItem::Status& s);
    // The slot badge sits on the item itself.
    void setSlotNo(const PrinceThumbnailViewItem::Status& s);
};
