#pragma once
// One prince of a prince list: its card, the lock mark, the badges of the protected kinds,
// the selection number or mark, and the mask. The item tells a tap, a double tap and a long
// press apart itself and hands drags on to the list it sits in, so that a drag that starts
// on a prince still scrolls the list.
#include <functional>

#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/SelectButtonTouches.h"

class ImprovedPageView;
class TUserDeck;
namespace engine {
class ControlButton;
class TableView;
} // namespace engine

class PrinceBookItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceBookItem";
    // How the item stands to a deck being edited.
    static constexpr int kDispTypeRemovable = 3;     // in the edited slot, not the leader
    static constexpr int kDispTypeNotSelectable = 4; // elsewhere, the leader, the same prince, over cost
    static constexpr int kDispTypeSelectable = 6;
    using Callback = std::function<void(PrinceBookItem*)>;
    // A finger that goes further than this on either axis drags the list instead.
    static constexpr float kMoveThreshold = 10.0f;
    static constexpr float kDoubleTapWindow = 0.2f;
    static constexpr float kLongPressTime = 0.5f;
    static constexpr const char* kTapTimerKey = "prince-book-item-tap";
    static constexpr int kSlotBadgeTag = 101;

    static PrinceBookItem* create();
    ~PrinceBookItem() override;
    // Null when the layout cannot be read or its root is another class.
    static PrinceBookItem* createFromFile();
    const char* getTypeName() const override { return "PrinceBookItem"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void onEnter() override;
    void onExit() override;

    virtual ImprovedPageView* getImprovedPageView() const { return _pageView; }
    virtual void setImprovedPageView(ImprovedPageView* view) { _pageView = view; }
    void setPageView(ImprovedPageView* view) { _pageView = view; }
    virtual engine::TableView* getTableView() const { return _tableView; }
    virtual void setTableView(engine::TableView* view) { _tableView = view; }
    virtual MCard getMCard() const { return _master; }
    virtual Callback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(Callback f) { _onClick = std::move(f); }
    virtual Callback getCallbackOnDoubleClick() const { return _onDoubleClick; }
    virtual void setCallbackOnDoubleClick(Callback f) { _onDoubleClick = std::move(f); }
    virtual Callback getCallbackOnLongClick() const { return _onLongClick; }
    virtual void setCallbackOnLongClick(Callback f) { _onLongClick = std::move(f); }
    // Taps are decided by the timer: a second tap within the window is a double tap.
    void setDoubleTapEnable(bool enable) { _doubleTapEnable = enable; }
    // The page view gets its press handling before each touch it is handed.
    void setCallScrollTouchBegan(bool call) { _callScrollTouchBegan = call; }
    void setButtonEnable(bool enable);

    bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);
    // Every frame while a gesture is pending.
    void updateTapEvent(float dt);
    bool isMoved() const { return _moved; }
    bool isLongPressFired() const { return _longPressFired; }
    void setDispDataTuserCard(const TUserCard& card, ImprovedPageView* pageView,
                              engine::TableView* tableView);
    TUserCard getTUserCard() const { return _card; }
    void setBadgeIconFlg(bool numbered) { _badgeNumbered = numbered; }
    // The lock mark from the card table as it is now.
    void updateLockStatus_wemdolq();
    void setWarehouseStatus(long userCardId, bool lockIcon, bool battleMember, int badgeNo, bool masked,
                            ImprovedPageView* pageView, bool inPageView);
    // Every mark hidden: each status starts from a bare card.
    void disappearParts();
    // The farewell list: the first of profile, favourite, deck, supporter marks and masks the
    // prince; else a lock masks it; else a chosen prince shows its count (none for one that
    // goes whole); else a full selection masks it.
    void setGoodbyStatus(long userCardId, bool locked, bool member, bool profile, bool favorite,
                         bool selected, bool selectionFull, int selectedCount);
    // The evolution list: the light of a prince that can evolve now, its one mark, mask and lock.
    void setEvolutionStatus(bool member, bool light, bool mask, bool locked);
    // The item's display type for choosing the prince of one deck slot.
    void setDeckStatus(const TUserDeck& deck, int slotNo);
    int getDispType() const { return _dispType; }
    // The status line: the level and, when not 0, the copies chosen.
    void updateCardInfo(int sortType);
    void setSelectedCount(int count) { _selectedCount = count; }
    int getSelectedCount() const { return _selectedCount; }
    void applyPrinceStyle();

private:
    engine::ControlButton* selectButton();
    void startTapTimer();
    void stopTapTimer();
    // Calls a callback that is set; the list may drop this item in it, so it stays until the
    // frame ends.
    void report(const Callback& callback);

    TUserCard _card;
    MCard _master;
    bool _badgeNumbered = false;
    int _dispType = 0;
    int _sortType = 0;
    int _selectedCount = 0;
    Callback _onClick;
    Callback _onLongClick;
    ImprovedPageView* _pageView = nullptr;   // not owned
    engine::TableView* _tableView = nullptr; // not owned
    bool _inPageView = false;                // a table view inside a page view: drags go by their axis
    engine::Vec2 _touchStart;
    bool _moved = false;
    bool _longPressFired = false;
    float _elapsed = 0;
    int _tapCount = 0;
    bool _releasedAfterFirstTap = false;
    bool _doubleTapEnable = false;
    bool _callScrollTouchBegan = false;
    int _lockedAxis = 0; // 0 sideways (the page view), 1 up and down (the table view)
    Callback _onDoubleClick;
    selectbutton::Listener _listener;
};
