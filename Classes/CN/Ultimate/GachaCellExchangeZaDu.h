#pragma once
// The edition exchange shop's offer cells: the list cell, which shows what one exchange gives,
// its price, what is left and when it ends or opens, and hands its exchange button to the
// screen; and the release cell, which runs the whole dialogue itself (a shortage message, or
// the amount and a final confirmation) and hands the exchange body to its owner once.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

// The dialogue the shop and its release cell share, each popup named "GachaPopupConfirm" over
// the running scene (over `fallback` without one).
namespace EditionExchangeDialog {
inline constexpr const char* kPopupName = "GachaPopupConfirm";
inline constexpr long kCurrencyItemId = 200000017;
// The generic one-button popup with `message`.
void showShortage(engine::Node* fallback, const std::string& message);
// The amount chooser for the row's first reward, bounded by the balance and the row's limit as
// the exchange list gives it; OK hands the amount on. False, and nothing opens, for a row
// without rewards.
bool chooseAmount(const engine::ValueMap& row, int balance, int zOrder, engine::Node* fallback,
                  std::function<void(int)> onAmount);
// The final confirmation of `amount` exchanges: the currency paid and the reward obtained.
// OK plays the cue and closes it once `onOk` answers true.
void confirm(const engine::ValueMap& row, int amount, int zOrder, engine::Node* fallback,
             std::function<bool()> onOk);
} // namespace EditionExchangeDialog

class GachaCellExchangeStoryZaDu : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/GachaCellExchangeItemZaDu";
    using Callback = std::function<void(GachaCellExchangeStoryZaDu*)>;
    static GachaCellExchangeStoryZaDu* create() {
        return engine::createAutoreleased<GachaCellExchangeStoryZaDu>();
    }
    const char* getTypeName() const override { return "GachaCellExchangeStoryZaDu"; }

    // An offer without rewards keeps the layout's look.
    void setDispData(const engine::ValueMap& row, bool open);
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual Callback getCallbackOnExchange() const { return callbackOnExchange; }
    virtual void setCallbackOnExchange(Callback f) { callbackOnExchange = std::move(f); }

private:
    Callback callbackOnExchange;
};

class GachaCellExchangeZaDu : public PartsBase {
public:
    static constexpr const char* kPopupName = EditionExchangeDialog::kPopupName;
    static constexpr int kPopupZOrder = 2147483647;
    static constexpr long kCurrencyItemId = EditionExchangeDialog::kCurrencyItemId;
    using GachaCallback = std::function<void(engine::ValueMap, GachaCellExchangeZaDu*)>;
    using BeforeCheck = std::function<bool()>;
    static GachaCellExchangeZaDu* create() { return engine::createAutoreleased<GachaCellExchangeZaDu>(); }
    const char* getTypeName() const override { return "GachaCellExchangeZaDu"; }

    void onEnter() override { PartsBase::onEnter(); }
    void setDispData(const engine::ValueMap& row, bool open);
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual const engine::ValueMap& getValueMap() const { return row; }
    virtual GachaCallback getCbGacha() const { return cbGacha; }
    virtual void setCbGacha(GachaCallback f) { cbGacha = std::move(f); }
    virtual BeforeCheck getCbBeforeCheck() const { return cbBeforeCheck; }
    virtual void setCbBeforeCheck(BeforeCheck f) { cbBeforeCheck = std::move(f); }

    // The exchange currency the player holds, from the exchange list.
    static int balance();
    // The final confirmation's OK: the body {"objectExchangeId", "count"} to the owner, once;
    // false (the confirmation stays) without an owner's callback or after the first time.
    bool handOver(int amount);

private:
    void release();
    void confirm(int amount);

    engine::ValueMap row;
    engine::ValueMap pressRow;
    GachaCallback cbGacha;
    BeforeCheck cbBeforeCheck;
    bool handedOver = false;
};
