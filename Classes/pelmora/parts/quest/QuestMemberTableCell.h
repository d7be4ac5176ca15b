#pragma once
// One deck on the party screen: its princes and memory pieces slot by slot, and the
// supporter chosen for the quest.
#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/data/quest/MBonusEffect.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class QuestMemberCell;
class ThumbnailViewItem;
class ThumbnailViewItemDelegate;

namespace testsupport {
struct TestAccess;
}

class QuestMemberTableCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestMemberTableCell";
    static constexpr int kSlotCount = 5;
    // Handed through to every slot: 1 hides the princes' level; the party screens pass 0.
    enum DispType : std::int32_t {};
    // (deck number, slot number)
    using TappedCallback = std::function<void(int, int)>;
    // (deck number, user card id, is-supporter)
    using LongTappedCallback = std::function<void(int, std::int64_t, bool)>;

    static QuestMemberTableCell* create();
    const char* getTypeName() const override { return "QuestMemberTableCell"; }

    // Fills the six members "ccb_member1" to "ccb_member6": the deck's princes in slot order,
    // empty slots, then the supporter. The delegates go to the members' memory-piece thumbnails.
    void setDispData(const TUserDeck& deck, DispType dispType, std::int64_t questGroupId,
                     ThumbnailViewItemDelegate* memberDelegate, ThumbnailViewItemDelegate* supporterDelegate);
    // The row's dressing: the quest's special-up marks (supporter included), the bonus
    // effects of the deck's princes, and the hatching of the princes that break the rule.
    void setSpecialUpEffectDisp(std::int64_t questGroupId);
    void setBonusEffectDisp(const std::list<MBonusEffect>& effects, bool expUp);
    // Hatches, with the slot message, the slots 1 to 5 that show one of these master cards.
    void applyHatching(const std::vector<std::int64_t>& cardIds);
    void applyHatchingAll();
    // Shows slots 1 to 5 (and the supporter's when includeSupporter) as empty.
    void hideQuestMemberCell(bool hidePicture, bool emptyThumbnail, bool includeSupporter);
    void setTappedCallback(TappedCallback callback) { tappedCallback = std::move(callback); }
    void setLongTappedCallback(LongTappedCallback callback) { longTappedCallback = std::move(callback); }
    // Whether the item is the memory-piece thumbnail of one of the row's members.
    bool existThumbnailItem(const ThumbnailViewItem* item) const;

protected:
    TappedCallback tappedCallback;
    LongTappedCallback longTappedCallback;
};

// The edition's page cell: created empty with a loading mark, it builds its six member
// cells one at a time when its page asks (updateCell), so that no frame builds every
// member of every deck. Displays set before a member cell exists are remembered and
// applied when it is built. Its operations hide the row's of the same names: a caller
// holds the page by this class to reach them.
class QuestMemberTableCellCN : public QuestMemberTableCell {
public:
    static constexpr const char* kLayout = "ccbi/cn/QuestMemberTableCellCN";
    static constexpr int kCellCount = 6; // five deck slots and the supporter
    static constexpr float kCellWidth = 52.5f;

    static QuestMemberTableCellCN* create();
    ~QuestMemberTableCellCN() override;
    const char* getTypeName() const override { return "QuestMemberTableCellCN"; }

    // Retains both delegates until the cell is complete.
    void setDispData(const TUserDeck& deck, DispType dispType, std::int64_t questGroupId,
                     ThumbnailViewItemDelegate* memberDelegate, ThumbnailViewItemDelegate* supporterDelegate);
    void setSpecialUpEffectDisp(std::int64_t questGroupId);
    void setBonusEffectDisp(const std::list<MBonusEffect>& effects, bool expUp);
    void applyHatching(const std::vector<std::int64_t>& cardIds);
    void applyHatchingAll();
    void hideQuestMemberCell(bool flag1, bool flag2, bool withSupporter);
    bool existThumbnailItem(const ThumbnailViewItem* item) const;
    // Builds the member cell of that slot; only the next slot in order is built.
    void updateCell(int slot);
    void checkDirtyWithOutFriend(int slot);
    void checkDirtyFriend(int slot);
    void resetDirty();
    void updateFinished();

private:
    friend struct testsupport::TestAccess;

    void releaseDelegates();

    std::vector<QuestMemberCell*> memberCells; // children of "cell_parent", in slot order
    TUserDeck deck;
    DispType dispType{};
    std::int64_t questGroupId = 0;
    ThumbnailViewItemDelegate* memberDelegate = nullptr;    // retained until complete
    ThumbnailViewItemDelegate* supporterDelegate = nullptr; // retained until complete
    bool hasPendingSpecialUp = false;
    std::int64_t pendingSpecialUpValue = 0;
    bool hasPendingBonusEffect = false;
    std::list<MBonusEffect> pendingBonusEffects;
    bool pendingExpUp = false;
    bool hasPendingHatching = false;
    // Holds master card ids, as the restriction lists give them: compared as user card ids, no
    // prince would ever be hatched (see applyHatching).
    std::vector<std::int64_t> pendingHatchedUserCardIds;
    bool hasPendingHatchingAll = false;
    bool hasPendingNoMember = false;
    bool pendingNoMemberFlag1 = false;
    bool pendingNoMemberFlag2 = false;
    bool pendingNoMemberWithSupporter = false;
};
