#pragma once
// One member of a party page: a deck slot's prince with its memory piece, the chosen
// supporter, or the empty-slot look, with the quest's bonus and restriction marks.
// Tapping runs the callback with false, holding it for half a second with true.
#include <cstdint>
#include <functional>
#include <list>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MBonusEffect;
class TUserDeckCard;
class ThumbnailViewItem;
class ThumbnailViewItemDelegate;

class QuestMemberCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/quest/QuestMemberCell";
    static constexpr float kLongPressSeconds = 0.5f;
    using Callback = std::function<void(bool longPress)>;

    static QuestMemberCell* create();
    const char* getTypeName() const override { return "QuestMemberCell"; }
    void dumpProperties(engine::DumpWriter& out) const override;
    void onEnter() override;

    // The delegates are the page's; the cell keeps no reference to them.
    void setDispData(const TUserDeckCard& slot, std::int64_t userMemoryPieceId, int dispType,
                     std::int64_t questGroupId, Callback callback, ThumbnailViewItemDelegate* delegate);
    void setDispDataFriend(int dispType, std::int64_t questGroupId, Callback callback,
                           ThumbnailViewItemDelegate* delegate);
    // flag1 hides the prince image placeholder.
    void setDispDataNoMember(Callback callback, bool flag1, bool flag2, ThumbnailViewItemDelegate* delegate);
    // Greys the prince and masks the memory piece; the argument shows the cell's message.
    void applyHatching(bool showMessage);
    void setBonusEffectDisp(const std::list<MBonusEffect>& effects, bool expUp);
    void setSpecialUpEffectDisp(std::int64_t questGroupId);
    // The cell has no thumbnail item of its own: only a null item matches.
    bool isThumbnailItem(const ThumbnailViewItem* item) const { return item == nullptr; }

    std::int64_t getUserCardId() const { return _userCardId; }
    bool isHatched() const { return _hatched; }
    bool isNoMember() const { return _noMember; }
    // What a touch on the cell does.
    void touched(bool longPress);

private:
    std::int64_t _userCardId = 0;
    std::int64_t _userMemoryPieceId = 0;
    bool _hatched = false;
    bool _noMember = false;
    bool _supporter = false;
    bool _bonusShown = false;
    std::int64_t _specialUpQuestGroupId = 0;
    Callback _callback;
    std::uint64_t _touchFrame = 0;
};
