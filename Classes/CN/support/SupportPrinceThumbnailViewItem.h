#pragma once
// A prince of the support editor's grid, read from the support layout, drawn from its own status.
#include <cstdint>

#include "Classes/CN/support/SupportThumbnailItemBase.h"

class TUserSupport;

class SupportPrinceThumbnailViewItem : public SupportThumbnailItemBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/support/SupportPrinceThumbnailViewItem";

    // The marks (SupportThumbnailMarks), then the fields of this thumbnail only.
    class Status : public SupportThumbnailMarks {
    public:
        std::int64_t cardId = 0;
        std::int64_t userCardId = 0;
        bool isMaxLimitBreak = false;
        bool isLove = false;
        int dearnessLevel = 0;
        bool isStyle = false;
        int sortType = 0;
        bool isStatusVisible = false;
        int statusValue = 0;
        int slotNo = 0;
        bool isSlotFlashing = false;
        bool isEmpty = false;

        // A candidate of the slot being edited: slotUserCardId shows the remove plate, the
        // selected one is marked and stays tappable; one over the cost limit is masked.
        static Status createDeckSelectStatus(std::int64_t userCardId, std::int64_t slotUserCardId,
                                             std::int64_t selectedUserCardId, const TUserSupport& support,
                                             int sortType, bool ignoredFlag, int slotNo, bool slotFlashing,
                                             bool ignoredShowSort);
    };

    static SupportPrinceThumbnailViewItem* create();
    // Null unless the layout's root is a support prince thumbnail.
    static SupportThumbnailViewItem* createFromFile(SupportThumbnailViewItemDelegate* delegate);
    const char* getTypeName() const override { return "SupportPrinceThumbnailViewItem"; }

    void setStatus(const Status& s);
    void setPrince(const Status& s);
    // The owned card's style goes to the face's background "img_bk"; a face without one (the
    // shipped face) takes it on its picture, or a dressed prince would show its base card.
    void applyPrinceStyle(const Status& s);
    // A sort type past the table's (above 9) leaves the caption as it was.
    void setPrinceStatus(const Status& s);
    void setProfilekIcon(const Status& s);
    void setFavoriteIcon(const Status& s);
    void setRemoveReplaceIcon(const Status& s);
    void setMessage(const Status& s);
    // The slot badge sits on the item itself.
    void setSlotNo(const Status& s);

    Status status;
};
