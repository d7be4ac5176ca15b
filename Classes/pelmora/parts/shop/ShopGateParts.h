#pragma once
// Two small parts the coin lists' layouts can place: the minor-user information button, and
// the row of policy buttons (user policy, commercial transactions, fund settlement). The coin
// views switch their buttons together with the buy buttons.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class ControlButton;
}

class ShopCoinYoungUserInfo : public PartsBase {
public:
    static ShopCoinYoungUserInfo* create();
    const char* getTypeName() const override { return "ShopCoinYoungUserInfo"; }
    void onEnter() override;
    // A release on "_btnMinorInfo" runs the callback; then the part hides itself, with or
    // without one.
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    engine::ControlButton* getButton() const;
    void setButtonEnable(bool enable) { setBtnEnable("_btnMinorInfo", enable); }

private:
    std::function<void()> _callback; // nothing sets it yet
};

class ShopUserPolicyInformation : public PartsBase {
public:
    using Callback = std::function<void()>;
    static ShopUserPolicyInformation* create();
    const char* getTypeName() const override { return "ShopUserPolicyInformation"; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setCallbackBtnUserPolicy(Callback f) { _onUserPolicy = std::move(f); }
    void setCallbackBtnCommercialTransaction(Callback f) { _onCommercialTransaction = std::move(f); }
    void setCallbackBtnFundSettlement(Callback f) { _onFundSettlement = std::move(f); }
    // The three buttons on or off together.
    void setButtonsEnabled(bool enable);

private:
    void onClickedBtnUserPolicy(engine::Ref*, unsigned int) { run(_onUserPolicy); }
    void onClickedBtnCommercialTransaction(engine::Ref*, unsigned int) { run(_onCommercialTransaction); }
    void onClickedBtnFundSettlement(engine::Ref*, unsigned int) { run(_onFundSettlement); }
    static void run(const Callback& f) {
        if (f) f();
    }
    Callback _onUserPolicy, _onCommercialTransaction, _onFundSettlement;
};
