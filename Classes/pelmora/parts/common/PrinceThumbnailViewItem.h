#pragma once
// The cell of every prince grid: a small prince face with a status line and the marks
// over it. What it shows is one Status record; the static factories of the record
// decide the marks for each screen.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"

class TUserCard;
class TUserDeck;

class PrinceThumbnailViewItem : public TypedThumbnailViewItem<PrinceThumbnailViewItem> {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/thumbnail/PrinceThumbnailViewItem";

    // What one item shows; the mark fields carry the same names as the memory-piece record's.
    class Status {
    public:
        std::int64_t cardId = 0;
        std::int64_t userCardId = 0;
        bool isMaxLimitBreak = false;
        bool isLove = false;
        std::int64_t styleId = 0;
        int dearnessLevel = 0;
        bool dispStyle = false;
        int sortType = 0;
        bool dispStatus = false;
        int statusCount = 0;
        int level = 0;
        int maxLevel = 0;
        bool evolutionLight = false;
        bool skillUpIcon1 = false;
        bool skillUpIcon2 = false;
        bool limitBreakIcon = false;
        bool mask = false;
        bool baseSelectedIcon = false;
        bool lockIcon = false;
        bool battleMemberIcon = false;
        bool profileIcon = false;
        bool favoriteIcon = false;
        bool supportIcon = false;
        bool selectedImage = false;
        bool selectedIcon = false;
        bool badgeIcon = false;
        int badgeNum = 0;
        bool removeIcon = false;
        bool replaceIcon = false;
        bool samePrinceMessage = false;
        bool overCostMessage = false;
        bool newIcon = false;
        bool buttonEnabled = false;
        bool doubleTapEnabled = false;
        bool longTapEnabled = false;
        bool selectedCountIcon = false;
        int selectedCount = 0;
        int slotNo = 0;
        bool slotFlashing = false;
        bool isEmpty = false;
        bool attrFrame = false;
        bool attrVisible = true;

        // Ids are user card ids unless named otherwise.
        static Status createPrinceAllStatus(std::int64_t userCardId, int sortType);
        // Training: one base and up to ten materials (a material may repeat).
        static Status createTrainingStatus(std::int64_t userCardId, std::int64_t baseUserCardId,
                                           const std::vector<std::int64_t>& materialUserCardIds, int sortType,
                                           bool dispStatus);
        static Status createDeckSelectStatus(std::int64_t userCardId, std::int64_t slotUserCardId,
                                             std::int64_t chosenUserCardId, const TUserDeck& deck,
                                             int sortType, bool addDeckCost, int slotNo, bool slotFlashing,
                                             bool ignoredFlag);
        static Status createDeckBaseStatus(std::int64_t userCardId, std::int64_t candidateUserCardId,
                                           const TUserDeck& deck, int sortType, int slotNo, bool ignoredFlag);
        static Status createEmptyStatus(bool ignoredFlag, int sortType, int slotNo);
        // The slots of the per-attribute supporter deck; members holds one id per slot.
        static Status creatSupportBaseStatus(std::int64_t userCardId, std::int64_t selectedUserCardId,
                                             const std::vector<std::int64_t>& memberUserCardIds, int sortType,
                                             int slotNo, bool ignoredFlag);
        // The list below the supporter deck while slot selectedSlotNo is edited.
        static Status createSupportMemberStatus(std::int64_t userCardId, std::int64_t slotUserCardId,
                                                std::int64_t chosenUserCardId,
                                                const std::vector<std::int64_t>& memberUserCardIds,
                                                int sortType, int selectedSlotNo);
        static Status createSupportInfoPopupStatus(const TUserCard& card, int dearnessLevel, bool isLove);
        static Status createSupportInfoStatus(const TUserCard& card, bool ignoredFlag, int attribute,
                                              int dearnessLevel, bool isLove);
    };

    const char* getTypeName() const override { return "PrinceThumbnailViewItem"; }
    void dumpProperties(engine::DumpWriter& out) const override;

    void setStatus(const Status& status) { fillStatus(*this, status); }
    // Two of setStatus's drawing steps on their own: the remove/replace plate and the
    // message line.
    void setRemoveReplaceIcon(const Status& status);
    void setMessage(const Status& status);

    static constexpr MarkTexts kPrinceTexts = {"01578", "01579", "01580", "01581"};

    const Status& getStatus() const { return m_status; }

    void setPrince(const Status& s);
    void applyPrinceStyle(const Status& s);
    void setPrinceStatus(const Status& s);
    void setSlotNo(const Status& s);

protected:
    // setStatus's steps in their order, with the face, style, status line and slot badge of Item: a
    // subclass with setters of its own hands itself in from its own setStatus.
    template <class Item> static void fillStatus(Item& item, const Status& s) {
        PrinceThumbnailViewItem& self = item;
        self.setExtraMode(EXTRA_MODE_NONE);
        item.setPrince(s);
        item.applyPrinceStyle(s);
        item.setPrinceStatus(s);
        self.setIconMarks(s);
        self.setListMarks(s, s.samePrinceMessage, kPrinceTexts);
        // The leader badge goes over everything else.
        item.setSlotNo(s);
        self.m_status = s;
    }

private:
    Status m_status;
};
