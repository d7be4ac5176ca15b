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

    // The shared marks plus what only this kind of item shows.
    class Status : public ThumbnailMarks {
    public:
        std::int64_t memoryPieceId = 0;
        std::int64_t userMemoryPieceId = 0;
        bool relation = false;
        bool hideImage = false;
        bool settingIcon = false;
        bool samePieceMessage = false;
        bool slotFlag = false;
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

    void setStatus(const Status& status);
    const Status& getStatus() const { return m_status; }

    virtual void setMemopi(const Status& s);
    void setMemopiStatus(const Status& s);
    void setSettingIcon(const Status& s);

private:
    Status m_status;
};
