#pragma once
// The two popups of a training key quest, whose keys are bought or exchanged: the buy
// popup when too few keys are owned, the open popup when enough are. Both show the key,
// the owned count, the cost and time of a use and today's free-time slots.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestPopupMembers.h"

class MKeyquestOpenItem;

// Where a training key quest's keys come from.
enum PurchaseDestType : int {
    PURCHASE_DEST_NONE = 0,
    PURCHASE_DEST_LIMITED_SHOP = 1,
    PURCHASE_DEST_EXCHANGE = 2,
};

class TrainingQuestOpenPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/TrainingQuestOpenPopup";
    static TrainingQuestOpenPopup* create();
    static TrainingQuestOpenPopup* createFromFile();
    const char* getTypeName() const override { return "TrainingQuestOpenPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(const MKeyquestOpenItem& item, int ownedCount);
    void setCallbackOnOpen(std::function<void()> f) { _onOpen = std::move(f); }
    void setCallbackOnCancel(std::function<void()> f) { _onCancel = std::move(f); }
    void onClickedOpenButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    const KeyquestPopupMembers& members() const { return _members; }

private:
    KeyquestPopupMembers _members;
    std::function<void()> _onOpen;
    std::function<void()> _onCancel;
};

class TrainingKeyBuyPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/TrainingKeyBuyPopup";
    static constexpr float kCancelX = -63.f;
    static TrainingKeyBuyPopup* create();
    static TrainingKeyBuyPopup* createFromFile();
    const char* getTypeName() const override { return "TrainingKeyBuyPopup"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setDispData(const MKeyquestOpenItem& item, int ownedCount);
    void setButtonParam(int purchaseDestType);
    void setCallbackOnBuy(std::function<void()> f) { _onBuy = std::move(f); }
    void setCallbackOnExchange(std::function<void()> f) { _onExchange = std::move(f); }
    void setCallbackOnCancel(std::function<void()> f) { _onCancel = std::move(f); }
    void onClickedBuyButton(engine::Ref* sender, unsigned int event);
    void onClickedExchangeButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);
    const KeyquestPopupMembers& members() const { return _members; }

private:
    KeyquestPopupMembers _members;
    std::function<void()> _onBuy;
    std::function<void()> _onExchange;
    std::function<void()> _onCancel;
};
