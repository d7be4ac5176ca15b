#pragma once
// The cell of every memory-piece grid: a small piece face with a status line and the
// marks over it. What it shows is one Status record; the static factories of the
// record decide the marks for each screen.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"

class TUserCard;
class TUserDeck;
class TUserMemoryPiece;

class MemopiThumbnailViewItem : public TypedThumbnailViewItem<MemopiThumbnailViewItem> {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/thumbnail/MemopiThumbnailViewItem";

    // What one item shows; the mark fields carry the same names as the prince record's.
    class Status {
    public:
        std::int64_t memoryPieceId = 0;
        std::int64_t userMemoryPieceId = 0;
        int level = 0;
        int maxLevel = 0;
        bool isMaxLimitBreak = false;
        bool relation = false;
        bool hideImage = false;
        int sortType = 0;
        bool dispStatus = false;
        int statusCount = 0;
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
        bool settingIcon = false;
        bool badgeIcon = false;
        int badgeNum = 0;
        bool removeIcon = false;
        bool replaceIcon = false;
        bool samePieceMessage = false;
        bool overCostMessage = false;
        bool newIcon = false;
        bool buttonEnabled = false;
        bool doubleTapEnabled = false;
        bool longTapEnabled = false;
        bool selectedCountIcon = false;
        int selectedCount = 0;
        bool slotFlag = false;
        int slotNo = 0;
        bool slotFlashing = false;
        bool normalFrame = false;
        bool rarityVisible = true;

        // Ids are user memory-piece ids unless named otherwise.
        static Status createPrinceAllStatus(std::int64_t id, int sortType);
        static Status createTrainingStatus(std::int64_t id, std::int64_t baseId,
                                           const std::vector<std::int64_t>& materialIds, int sortType,
                                           bool dispStatus);
        static Status createQuestFriendStatus(const TUserMemoryPiece& piece, const TUserCard& card,
                                              std::int64_t ignoredId);
        static Status createEmptyStatus(bool ignoredFlag, int sortType, int slotNo);
        static Status createDeckTopStatus(std::int64_t id, std::int64_t userCardId, bool ignoredFlag,
                                          int slotNo);
        static Status createQuestMemberStatus(std::int64_t id, std::int64_t userCardId,
                                              std::int64_t ignoredId, int slotNo);
        static Status createGalleryStatus(std::int64_t memoryPieceId, std::int64_t id, int sortType);
        static Status createDeckSelectStatus(std::int64_t id, std::int64_t slotId, std::int64_t chosenId,
                                             const TUserDeck& deck, int sortType, bool addDeckCost,
                                             int slotNo, bool slotFlashing, bool showSortType);
        static Status createDeckBaseStatus(std::int64_t id, std::int64_t candidateId, const TUserDeck& deck,
                                           int sortType, int slotNo, bool showSortType);
        static Status createBattleCutInStatus(std::int64_t memoryPieceId);
        static Status createDetailInfoPopupStatus(std::int64_t memoryPieceId);
        static Status createSupportInfoPopupStatus(std::int64_t memoryPieceId);
        static Status createMemoryModeStatus(std::int64_t id, bool mask, bool selected, bool setting);
        static Status createSupportMemberStatus(std::int64_t id, std::int64_t slotId, std::int64_t chosenId,
                                                const std::vector<std::int64_t>& memberIds, int sortType,
                                                bool ignoredFlag, int slotNo, bool slotFlashing,
                                                bool showSortType);
        static Status createSupportBaseStatus(std::int64_t id, std::int64_t selectedId,
                                              const std::vector<std::int64_t>& memberIds,
                                              const std::vector<std::int64_t>& slotCardIds, int sortType,
                                              int slotNo, bool showSortType);
        static Status creatSupportInfoStatus(const TUserMemoryPiece& piece, const TUserCard& card,
                                             int sortType, int slotNo);
    };

    const char* getTypeName() const override { return "MemopiThumbnailViewItem"; }
    void dumpProperties(engine::DumpWriter& out) const override;

    void setStatus(const Status& status) { fillStatus(*this, status); }
    const Status& getStatus() const { return m_status; }

    void setMemopi(const Status& s);
    void setMemopiStatus(const Status& s);
    void setSettingIcon(const Status& s);
    // Two of setStatus's drawing steps on their own: the remove/replace plate and the
    // message line.
    void setRemoveReplaceIcon(const Status& s);
    void setMessage(const Status& s);

    static constexpr MarkTexts kPieceTexts = {"01574", "01575", "01576", "01577"};

protected:
    // setStatus's steps in their order, with the face of Item: a subclass with a face setter
    // of its own hands itself in from its own setStatus.
    template <class Item> static void fillStatus(Item& item, const Status& s) {
        MemopiThumbnailViewItem& self = item;
        self.setExtraMode(EXTRA_MODE_NONE);
        item.setMemopi(s);
        self.setMemopiStatus(s);
        self.setIconMarks(s);
        // Only piece cells have the setting mark, drawn before the badge.
        self.setSettingIcon(s);
        self.setListMarks(s, s.samePieceMessage, kPieceTexts);
        self.m_status = s;
    }

private:
    Status m_status;
};
