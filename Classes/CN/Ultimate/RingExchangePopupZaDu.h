#pragma once
// The edition exchange's amount chooser: how many times to take an offer paid in the shop's
// currency, with the currency before and after. What OK does is the caller's; OK answers once.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/ui/ControlButton.h"

namespace RingExchangeFunctionsZaDu {
std::string getTitleLabel(GameObjectType objectType, std::int64_t objectId);
std::string getActionLabel(GameObjectType objectType, std::int64_t objectId);
} // namespace RingExchangeFunctionsZaDu

class RingExchangePopupZaDu : public PelmoraPopupBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/cn/RingExchangePopup2";
    static RingExchangePopupZaDu* create() { return engine::createAutoreleased<RingExchangePopupZaDu>(); }
    // Closed and hidden; null (logged) when the layout does not load as this popup.
    static RingExchangePopupZaDu* createFromFile();
    const char* getTypeName() const override { return "RingExchangePopupZaDu"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Each member the layout left out is reported once it is read.
    void reportMissingMembers() const;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    void setDispData(int price, int balance, GameObjectType objectType, std::int64_t objectId,
                     int rewardCount, int limit, int exchanged);
    void setCallbackOnOkButton(std::function<void()> f) { callbackOnOk = std::move(f); }
    void updateDisplayRingNum();
    int getAmount() const { return amount; }

    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void onClickedMinusButton(engine::Ref* sender, unsigned int event);
    void onClickedPlusButton(engine::Ref* sender, unsigned int event);

private:
    engine::RefPtr<engine::Label> _txtTitle, _txtItemName, _txtNum, _txtRingBefore, _txtRingAfter, _txtOk;
    engine::RefPtr<engine::Sprite> _itemSprite;
    engine::RefPtr<engine::ControlButton> _buttonOk, _buttonPlus;
    int amount = 1;
    std::string unit;
    int price = 0;
    int balance = 0;
    int limit = 0;
    int exchanged = 0;
    std::function<void()> callbackOnOk;
    bool busy = true; // nothing works until the display is filled
    bool packDisplay = false;
    unsigned _offered = 0; // one bit per member the layout gave, right or wrong
};
