#pragma once
// One prince of a prince list: its face (picture, frame, stars, one status line) and the marks
// each list lays over it (mask, lock, selection, remove button, deck-slot badge, member,
// supporter, profile, favourite, counts, light, new). Every status starts from a bare card, so
// a tile reused while the list scrolls keeps nothing of the card it showed before. The item
// tells a tap, a double tap and a long press apart itself and hands drags on to the list it
// sits in, so that a drag that starts on a prince still scrolls the list.
#include <functional>

#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/SelectButtonTouches.h"

enum class CardListViewSortType : int;
class ImprovedPageView;
class PrinceFaceMini;
class TUserDeck;
class TUserFavoritePrince;
namespace engine {
class ControlButton;
class TableView;
} // namespace engine

class PrinceBookItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/story/PrinceBookItem";
    // What the item shows; the status operations use 3, 4 and 6, the others only changeDispType.
    enum DispType : int {
        DISP_TYPE_MEMBER = 0,
        DISP_TYPE_MASKED_MEMBER = 1,
        DISP_TYPE_BASE = 2,
        DISP_TYPE_SELECTED = 3,
        DISP_TYPE_UNAVAILABLE = 4, // to a deck being edited: elsewhere, the leader, same prince, cost
        DISP_TYPE_MASKED = 5,
        DISP_TYPE_NORMAL = 6,
    };
    // How the item stands to a deck being edited.
    static constexpr DispType kDispTypeRemovable = DISP_TYPE_SELECTED; // in the edited slot, not the leader
    static constexpr DispType kDispTypeSelectable = DISP_TYPE_NORMAL;
    using Callback = std::function<void(PrinceBookItem*)>;
    // A finger that goes further than this on either axis drags the list instead.
    static constexpr float kMoveThreshold = 10.0f;
    static constexpr float kDoubleTapWindow = 0.2f;
    static constexpr const char* kTapTimerKey = "prince-book-item-tap";

    static PrinceBookItem* create();
    ~PrinceBookItem() override;
    // Null when the layout cannot be read or its root is another class.
    static PrinceBookItem* createFromFile();
    const char* getTypeName() const override { return "PrinceBookItem"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void onEnter() override;

    virtual ImprovedPageView* getImprovedPageView() const { return _pageView; }
    virtual void setImprovedPageView(ImprovedPageView* view) { _pageView = view; }
    void setPageView(ImprovedPageView* view) { _pageView = view; }
    virtual engine::TableView* getTableView() const { return _tableView; }
    virtual void setTableView(engine::TableView* view) { _tableView = view; }
    virtual MCard getMCard() const { return _master; }
    virtual TUserCard getTUserCard() const { return _card; }
    virtual int getSelectedCount() const { return _selectedCount; }
    virtual void setSelectedCount(int count) { _selectedCount = count; }
    virtual DispType getDispType() const { return _dispType; }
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
    // Chosen items show the numbered badge instead of the selection mark.
    void setBadgeIconFlg(bool numbered) { _badgeNumbered = numbered; }
    void setButtonEnable(bool enable);
    engine::Vec2 getSelectBtnPosition();
    engine::Size getSelectBtnSize();
    void setPrinceImgColor(const engine::Color3B& colour);

    bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);
    // Every frame while a gesture is pending.
    void updateTapEvent(float dt);

    // --- the card ---
    void setDispDataTuserCard(const TUserCard& card, ImprovedPageView* pageView,
                              engine::TableView* tableView);
    void setDispData(const MCard& card, bool isMaxLimitBreak, ImprovedPageView* pageView,
                     engine::TableView* tableView);
    void setPrinceImg(bool isMaxLimitBreak);
    // The status line for the list's sort order.
    void updateCardInfo(CardListViewSortType sortType);
    // The worn outfit's picture and its mark.
    void applyPrinceStyle();
    // No mark and no face.
    void setAllInVisible();

    // --- marks ---
    void setMaskVisible(bool visible);
    void setLockedIconVisible(bool visible);
    void setLightVisible(bool visible);
    void setSelectIconVisible(bool visible);
    void setBadgeIconVisible(bool visible);
    void setSupportIconVisible(bool visible);
    void setMemberIconVisible(bool visible);
    void setProfileIconVisible(bool visible);
    void setFavoriteIconVisible(bool visible);
    void setRemoveIconVisible(bool visible);
    void setNewIconVisible(bool visible);
    // Every mark hidden: each status starts from a bare card.
    void disappearParts();
    void changeDispType(DispType type);
    // Shows the lock of a protected card (never hides it).
    void setPrinceStatus();
    // Whether any deck lists this card.
    bool isBattleMembers() const;

    // --- one status per kind of list ---
    // Choosing the prince of one deck slot.
    void setDeckStatus(const TUserDeck& deck, int slotNo);
    // The bulk deck editor: members show their slot badge, and while a slot is edited their
    // remove or change button.
    void setAtOnceDeckStatus(const TUserDeck& deck, int editSlotNo);
    void resetDeckAtOnceBase();
    void setDispDataFavoritePrince(const TUserFavoritePrince& favorite, std::int64_t profileUserCardId,
                                   int editSlotNo, bool editingProfile);
    // The farewell list: the first of profile, favourite, deck, supporter marks and masks the
    // prince; else a lock masks it; else a chosen prince shows its count (none for one that
    // goes whole); else a full selection masks it.
    void setGoodbyStatus(long userCardId, bool locked, bool member, bool profile, bool favorite,
                         bool selected, bool selectionFull, int selectedCount);
    // The lock mark from the card table as it is now.
    void updateLockStatus_wemdolq();
    // The same, and the mask of a card that may not go; a card free to go again (not locked,
    // in no deck, no favourite, not the supporter) sets the free-again flag, any other clears it.
    void updateLockStatusEx_wemdolq();
    // The free-again flag, cleared by reading it (the farewell screen's next tap).
    bool takeFreeAgain();
    void setWarehouseStatus(long userCardId, bool lockIcon, bool battleMember, int badgeNo, bool masked,
                            ImprovedPageView* pageView, bool inPageView);
    // The evolution list: the light of a prince that can evolve now, its one mark, mask and lock.
    void setEvolutionStatus(bool member, bool light, bool mask, bool locked);
    void setSupportStatus(long supporterUserCardId);
    void setBattleResultStatus(const TUserCard& card, bool isNew);

private:
    engine::ControlButton* selectButton();
    PrinceFaceMini* face() const;
    void startTapTimer();
    void stopTapTimer();
    // Calls a callback that is set; the list may drop this item in it, so it stays until the
    // frame ends.
    void report(const Callback& callback);
    void showMark(const char* member, bool visible, const char* timeline);
    void showReason(const char* textId);
    void showSlotBadge(int slotNo, const char* const (&images)[5]);
    void showRemoveButton(bool editedSlot);
    // Steps shared by the deck statuses for a card that is no member: the same prince, the cost.
    void deckStatusOfNonMember(const TUserDeck& deck, int slotNo);
    void reloadCard();

    PartsBase* _badgePart = nullptr;         // "node_badge" once shown; a member, not owned
    ImprovedPageView* _pageView = nullptr;   // not owned
    engine::TableView* _tableView = nullptr; // not owned
    MCard _master;
    TUserCard _card;
    int _selectedCount = 0;
    engine::Vec2 _touchStart;
    bool _moved = false;
    bool _longPressFired = false;
    float _elapsed = 0;
    int _tapCount = 0;
    bool _releasedAfterFirstTap = false;
    int _lockedAxis = 0; // 0 sideways (the page view), 1 up and down (the table view)
    bool _doubleTapEnable = false;
    bool _badgeNumbered = false;
    bool _inPageView = false; // a table view inside a page view: drags go by their axis
    bool _callScrollTouchBegan = false;
    DispType _dispType = DISP_TYPE_NORMAL;
    Callback _onClick;
    Callback _onDoubleClick;
    Callback _onLongClick;
    bool _isLove = false;
    int _dearnessLevel = 0;
    bool _freeAgain = false;
    selectbutton::Listener _listener;
};
