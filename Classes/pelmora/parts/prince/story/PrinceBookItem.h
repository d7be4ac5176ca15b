#pragma once
// One prince of a prince list: its card, the lock mark, the badges of the protected kinds,
// the selection number or mark, and the mask. A tap goes to the list. Only what the
// warehouse lists use so far.
#include <functional>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ImprovedPageView;
class TUserDeck;
namespace engine {
class TableView;
}

class PrinceBookItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceBookItem";
    // How the item stands to a deck being edited.
    static constexpr int kDispTypeRemovable = 3;     // in the edited slot, not the leader
    static constexpr int kDispTypeNotSelectable = 4; // elsewhere, the leader, the same prince, over cost
    static constexpr int kDispTypeSelectable = 6;
    using Callback = std::function<void(PrinceBookItem*)>;

    static PrinceBookItem* create();
    // Null when the layout cannot be read or its root is another class.
    static PrinceBookItem* createFromFile();
    const char* getTypeName() const override { return "PrinceBookItem"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setCallbackOnClick(Callback f) { _onClick = std::move(f); }
    void setCallbackOnLongClick(Callback f) { _onLongClick = std::move(f); }
    void setDispDataTuserCard(const TUserCard& card, ImprovedPageView* pageView,
                              engine::TableView* tableView);
    TUserCard getTUserCard() const { return _card; }
    void setBadgeIconFlg(bool numbered) { _badgeNumbered = numbered; }
    // The lock mark from the card table as it is now.
    void updateLockStatus_wemdolq();
    void setWarehouseStatus(long userCardId, bool lockIcon, bool battleMember, int badgeNo, bool masked,
                            ImprovedPageView* pageView, bool inPageView);
    // The item's display type for choosing the prince of one deck slot.
    void setDeckStatus(const TUserDeck& deck, int slotNo);
    int getDispType() const { return _dispType; }
    // The status line: the level and, when not 0, the copies chosen.
    void updateCardInfo(int sortType);
    void setSelectedCount(int count) { _selectedCount = count; }
    int getSelectedCount() const { return _selectedCount; }
    void applyPrinceStyle();

private:
    TUserCard _card;
    bool _badgeNumbered = false;
    int _dispType = 0;
    int _sortType = 0;
    int _selectedCount = 0;
    Callback _onClick;
    Callback _onLongClick;
    ImprovedPageView* _pageView = nullptr;   // not owned
    engine::TableView* _tableView = nullptr; // not owned
    bool _inPageView = false;
};
