#pragma once
// Boost items for a puzzle-mission battle: one item per effect type with its ticket or stone
// price, the popup that selects them within the chosen currency's balance, and the
// confirmation of the chosen items and their total before the battle starts.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MPuzzleBonusEffect.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class EventPuzzleMissionBoostItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventPuzzleMissionBoostItem";
    static EventPuzzleMissionBoostItem* create() {
        return engine::createAutoreleased<EventPuzzleMissionBoostItem>();
    }
    const char* getTypeName() const override { return "EventPuzzleMissionBoostItem"; }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setDispData(std::vector<MPuzzleBonusEffect> effects);
    void setCostType(PuzzleBonusCostType type) { _costType = type; }
    void setUseBoostItem(bool use) { _useBoostItem = use; }
    bool isUseBoostItem() const { return _useBoostItem; }
    // The row of the current currency, or the table's empty row.
    const MPuzzleBonusEffect& getUseBoostItem() const;
    void updateDispData();

    std::function<void(EventPuzzleMissionBoostItem*)> callbackOnClickItem;

private:
    std::vector<MPuzzleBonusEffect> _effects;
    PuzzleBonusCostType _costType = PuzzleBonusCostType::Ticket;
    bool _useBoostItem = false;
};

class EventPuzzleMissionBoostItemSelectPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventPuzzleMissionBoostItemSelectPopup";
    static constexpr const char* kNodeName = "pelmora-popup-BoostItemSelectPopup";
    static EventPuzzleMissionBoostItemSelectPopup* create() {
        return engine::createAutoreleased<EventPuzzleMissionBoostItemSelectPopup>();
    }
    const char* getTypeName() const override { return "EventPuzzleMissionBoostItemSelectPopup"; }
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setDispData();
    void updateDispData(EventPuzzleMissionBoostItem* item);
    std::vector<int> getSelectedBonusEffectIdList() const;
    void viewNotEnoughTicket();
    void viewNotEnoughStone();
    void keyBackClicked();
    // "bonusText" with its value, letters and digits outside markup in full width.
    static std::string descriptionOf(const MPuzzleBonusEffect& row);

    std::function<void(EventPuzzleMissionBoostItemSelectPopup*)> callbackOnStart;
    int getPopupState() const { return _popupState; }
    const std::vector<EventPuzzleMissionBoostItem*>& getItems() const { return _items; }

private:
    void onItem(EventPuzzleMissionBoostItem* item);

    int _popupState = 0;                                             // 0 open, 1 closing, 2 started
    std::vector<EventPuzzleMissionBoostItem*> _items;                // children of node_boost_item
    std::map<EventPuzzleMissionBoostItem*, PartsBase*> _activeMarks; // children of node_boost_item
    // Wide: the coin cells and a sum of item costs can pass the int range, which would show a
    // negative balance and let an item be bought past it.
    long long _stoneCount = 0;
    long long _ticketCount = 0;
    long long _stoneCost = 0;
    long long _ticketCost = 0;
    bool _useStone = false;
};

class EventPuzzleMissionBoostItemSelectConfirmPopup : public PartsBase {
public:
    static EventPuzzleMissionBoostItemSelectConfirmPopup* create() {
        return engine::createAutoreleased<EventPuzzleMissionBoostItemSelectConfirmPopup>();
    }
    const char* getTypeName() const override { return "EventPuzzleMissionBoostItemSelectConfirmPopup"; }
    // Null when the layout cannot be read; `ids` is not empty.
    static EventPuzzleMissionBoostItemSelectConfirmPopup* createFromCcb(const std::vector<int>& ids);
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void setDispData(const std::vector<int>& ids);
    void keyBackClicked();

    std::function<void()> callbackOnStart;

private:
    int _popupState = 0;
};
