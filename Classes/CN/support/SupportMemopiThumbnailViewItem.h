#pragma once
// A memory piece of the support editor's grid, read from the support layout, drawn from its own
// status.
#include <cstdint>

#include "Classes/CN/support/SupportThumbnailItemBase.h"

class TUserSupport;

class SupportMemopiThumbnailViewItem : public SupportThumbnailItemBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/support/SupportMemopiThumbnailViewItem";

    // The marks (SupportThumbnailMarks), then the fields of this thumbnail only.
    class Status : public SupportThumbnailMarks {
    public:
        std::int64_t memoryPieceId = 0;
        std::int64_t userMemoryPieceId = 0;
        bool isMaxLimitBreak = false;
        bool isRelation = false;
        bool isEmpty = false;
        int sortType = 0;
        bool isStatusVisible = false;
        int statusValue = 0;
        bool isSetting = false;
        bool hasSlotNo = false;
        int slotNo = 0;
        bool isSlotFlashing = false;
        bool isNormalFrame = false;
        bool isRarityVisible = true;

        // The slot's empty cell.
        static Status createEmptyStatus(bool ignoredFlag, int sortType, int slotNo);
        // A piece the player no longer owns is the empty cell of the slot.
        static Status createDeckSelectStatus(std::int64_t userMemoryPieceId,
                                             std::int64_t slotUserMemoryPieceId,
                                             std::int64_t selectedUserMemoryPieceId,
                                             const TUserSupport& support, int sortType, bool ignoredFlag,
                                             int slotNo, bool slotFlashing, bool showSort);
    };

    static SupportMemopiThumbnailViewItem* create();
    static SupportThumbnailViewItem* createFromFile(SupportThumbnailViewItemDelegate* delegate);
    const char* getTypeName() const override { return "SupportMemopiThumbnailViewItem"; }

    void setStatus(const Status& s);
    void setMemopi(const Status& s);
    void setMemopiStatus(const Status& s);
    void setProfilekIcon(const Status& s);
    void setFavoriteIcon(const Status& s);
    void setSettingIcon(const Status& s);
    void setRemoveReplaceIcon(const Status& s);
    void setMessage(const Status& s);

    Status status;
};
