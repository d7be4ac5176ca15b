#pragma once
// A memory piece of the support editor's grid: the memory-piece thumbnail read from the
// support layout, with the support editor's status.
#include <cstdint>

#include "Classes/CN/support/SupportThumbnailView.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"

class TUserSupport;

class SupportMemopiThumbnailViewItem : public MemopiThumbnailViewItem {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/support/SupportMemopiThumbnailViewItem";

    class Status : public MemopiThumbnailViewItem::Status {
    public:
        // The slot's empty cell, in the plain frame.
        static Status createEmptyStatus(bool ignoredFlag, int sortType, int slotNo);
        // A piece the player no longer owns is the empty cell of the slot.
        static Status createDeckSelectStatus(std::int64_t userMemoryPieceId,
                                             std::int64_t slotUserMemoryPieceId,
                                             std::int64_t selectedUserMemoryPieceId,
                                             const TUserSupport& support, int sortType, bool ignoredFlag,
                                             int slotNo, bool slotFlashing, bool showSort);
    };

    static SupportMemopiThumbnailViewItem* create();
    static ThumbnailViewItem* createFromFile(SupportThumbnailViewItemDelegate* delegate);
    const char* getTypeName() const override { return "SupportMemopiThumbnailViewItem"; }

    // The event mark is looked up even without "node_effect".
    void setMemopi(const MemopiThumbnailViewItem::Status& s);
    // The memory-piece thumbnail's steps without its reset cell and support mark.
    void setStatus(const MemopiThumbnailViewItem::Status& s) { fillStatus(*this, s, true); }
};
