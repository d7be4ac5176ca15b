#pragma once
// Chooses how much of one reward to take for rings: minus and plus step by one exchange,
// the ring count before and after, and OK naming the action. The owner reads the amount
// in its OK callback and closes the popup.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

class RingExchangePopup : public PelmoraPopupBase, public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/gacha/ring/RingExchangePopup";

    static RingExchangePopup* create();
    // Null when the layout cannot be read or its root is another class.
    static RingExchangePopup* createFromFile();
    ~RingExchangePopup() override;
    const char* getTypeName() const override { return "RingExchangePopup"; }

    void onEnter() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    void setDispData(int cost, int owned, GameObjectType type, std::int64_t id, int rewardCount, int maxCount,
                     int madeCount, std::int64_t ringItemId);
    void setCallbackOnOkButton(std::function<void()> cb) { _onOk = std::move(cb); }
    void updateDisplayRingNum();

    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    void onClickedMinusButton(engine::Ref* sender, unsigned int event);
    void onClickedPlusButton(engine::Ref* sender, unsigned int event);

    // In reward units; amount / step exchanges.
    int getAmount() const { return _amount; }
    int getStep() const { return _step; }

private:
    // At least one exchange is payable and allowed.
    bool canExchange() const;
    engine::Label* _txtTitle = nullptr; // each layout member retained
    engine::Label* _txtItemName = nullptr;
    engine::Label* _txtNum = nullptr;
    engine::Sprite* _itemSprite = nullptr;
    engine::Sprite* _icoLeft = nullptr;
    engine::Sprite* _icoRight = nullptr;
    engine::Label* _txtRingBefore = nullptr;
    engine::Label* _txtRingAfter = nullptr;
    engine::Label* _txtOk = nullptr;
    engine::Label* _exchangeName = nullptr;
    engine::Node* node_item_up = nullptr;
    engine::Node* node_item_down = nullptr;
    engine::Sprite* imgLabStyle = nullptr;
    engine::ControlButton* _buttonOk = nullptr;
    engine::ControlButton* _buttonPlus = nullptr;
    int _amount = 1;
    std::string _unit;
    int _step = 1;
    int _cost = 0;
    int _owned = 0;
    int _limit = 0;
    int _exchanged = 0;
    std::function<void()> _onOk;
    bool _busy = true; // nothing works until the display is filled
};
