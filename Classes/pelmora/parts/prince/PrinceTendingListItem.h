#pragma once
// One tending item of the tending screen's list: name, picture, effect, the player's count
// and one button that uses, buys or reports the lack of coins; greyed when the item cannot
// move the prince's balance now.
#include <functional>

#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/MShopItemUnit.h"
#include "Classes/pelmora/data/TCoin.h"
#include "Classes/pelmora/data/TUserItem.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class EventListenerTouchOneByOne;
class TableView;
class Touch;
class Event;
} // namespace engine

class PrinceTendingListItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceTendingListItem";
    enum Mode : int { MODE_USE = 0, MODE_BUY = 1 };
    using Callback = std::function<void(PrinceTendingListItem*)>;

    static PrinceTendingListItem* createFromFile();
    ~PrinceTendingListItem() override;
    const char* getTypeName() const override { return "PrinceTendingListItem"; }

    virtual TUserItem getTUserItem() const { return heldItem; }
    virtual MItem getMItem() const { return item; }
    virtual MCard getMCard() const { return princeMaster; }
    virtual TCoin getTCoin() const { return coins; }
    virtual MShopItemUnit getMShopItemUnit() const { return offerUnit; }
    virtual Callback getCallbackOnLack() const { return callbackOnLack; }
    virtual void setCallbackOnLack(Callback c) { callbackOnLack = std::move(c); }
    virtual Callback getCallbackOnBuy() const { return callbackOnBuy; }
    virtual void setCallbackOnBuy(Callback c) { callbackOnBuy = std::move(c); }
    virtual Callback getCallbackOnUse() const { return callbackOnUse; }
    virtual void setCallbackOnUse(Callback c) { callbackOnUse = std::move(c); }

    void onEnter() override;
    void onExit() override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    // `view` (not owned) also gets the button's touches, so a drag scrolls the list.
    void setDispData(const MItem& item, const TUserCard& prince, engine::TableView* view);
    int getMode() const { return mode; }

    bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);

private:
    void removeListener();

    engine::TableView* tableView = nullptr; // not owned
    TUserCard prince;
    TUserItem heldItem;
    MItem item;
    MCard princeMaster;
    TCoin coins;
    MShopItemUnit offerUnit;
    bool hasOffer = false;
    int mode = MODE_USE;
    Callback callbackOnLack, callbackOnBuy, callbackOnUse;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
};
