#pragma once
// One member of a party page: a deck slot's prince with its memory piece, the chosen
// supporter, or the empty-slot look, with the experience-up mark, the special-up badge and
// the restriction's hatching. A tap runs the press callback with false, a hold of more
// than half a second with true.
#include <cstdint>
#include <functional>
#include <list>
#include <map>

#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/quest/QuestMemberTableCell.h"

class MBonusEffect;
class TUserCard;
class TUserDeckCard;
class ThumbnailViewItem;
class ThumbnailViewItemDelegate;
namespace engine {
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class QuestMemberCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestMemberCell";
    static constexpr int kBadgeTag = 201;
    static constexpr float kLongPressSeconds = 0.5f;
    static constexpr float kMoveLimit = 10.0f;
    using Callback = std::function<void(bool longPress)>;

    static QuestMemberCell* create();
    QuestMemberCell();
    ~QuestMemberCell() override;
    const char* getTypeName() const override { return "QuestMemberCell"; }
    void dumpProperties(engine::DumpWriter& out) const override;
    void onEnter() override;

    // The delegates are the page's; the cell keeps no reference to them.
    void setDispData(const TUserDeckCard& slot, std::int64_t userMemoryPieceId,
                     QuestMemberTableCell::DispType dispType, std::int64_t questGroupId, Callback callback,
                     ThumbnailViewItemDelegate* delegate);
    void setDispDataFriend(QuestMemberTableCell::DispType dispType, std::int64_t questGroupId,
                           Callback callback, ThumbnailViewItemDelegate* delegate);
    void setDispDataNoMember(Callback callback, bool hidePicture, bool emptyThumbnail,
                             ThumbnailViewItemDelegate* delegate);
    // Greys the prince and masks the memory piece; the argument shows the cell's message.
    void applyHatching(bool showMessage);
    void setBonusEffectDisp(const std::list<MBonusEffect>& effects, bool allMembers);
    void setSpecialUpEffectDisp(std::int64_t questGroupId);
    bool isThumbnailItem(const ThumbnailViewItem* item) const;
    // What a touch on the cell reports.
    void touched(bool longPress);

    // The touch window (the slot's centre in its parent, shifted by touchOffsetX).
    bool touchBegan(const engine::Vec2& location);
    void touchEnded();

    float touchOffsetX = 0;
    std::int64_t cardId = 0;
    TUserMemoryPiece memoryPiece;
    bool isSupporterCell = false;
    double touchBeganTime = 0;
    bool hideUpEffect = false;
    bool touchMoved = false;
    bool lowTouchEdge = false;
    bool longPressFired = false;
    engine::Vec2 touchBeganPos;
    Callback pressCallback;

private:
    friend struct testsupport::TestAccess;
    void checkLongPress(float dt);

    // Read from what the slot shows: the greyed picture, the empty-slot look.
    bool isHatched() const;
    bool isNoMember() const;
    void touchMovedTo(const engine::Vec2& location);
    // The prince picture, attribute and level of a card row; shared by own and supporter slots.
    void showCard(const TUserCard& card, QuestMemberTableCell::DispType dispType);
    // The up-rates by kind that the prince's and the memory piece's skills give.
    using Rates = std::map<int, int>;
    void showSpecialUp(PartsBase* badge, int kind, bool withSuffix, const Rates& cardRates,
                       const Rates& pieceRates);

    // The constructor's touch listener, registered each time the slot enters; retained.
    engine::EventListenerTouchOneByOne* _listener = nullptr;
};
