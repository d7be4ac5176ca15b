#pragma once
// The confirmation of the princes chosen for a pickup-custom gacha, with how many more times
// the choice may be made again. Yes and No each run once; the back key and a touch outside
// the window answer No.
#include <cstdint>
#include <functional>
#include <map>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

class PickupPrinceConfirmPopup : public AbstractPopupBase {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/gacha/PickupCustom/PickupPrinceConfirmPopup";
    static const char* getPopupName() { return "pelmora-popup-PickupPrinceConfirmPopup"; }

    static PickupPrinceConfirmPopup* create();
    // Null when the layout cannot be read or its root is another class.
    static PickupPrinceConfirmPopup* createPopup();
    const char* getTypeName() const override { return "PickupPrinceConfirmPopup"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setCallbackYes(Callback cb) { _callbackYes = std::move(cb); }
    void setCallbackNo(Callback cb) { _callbackNo = std::move(cb); }
    void setDispData(const std::map<int, std::int64_t>& chosen, int resetCount);

    void onClickYes(engine::Ref* sender, unsigned int event);
    void onClickNo(engine::Ref* sender, unsigned int event);
    void onTouchedOutOfFrame() override { onClickNo(nullptr, 32); }
    void onKeyBackClicked(engine::Event*) override { onClickNo(nullptr, 32); }
    void onCompletedOpen() override {}
    void onCompletedClose() override { removeFromParent(); }

private:
    void answer(const char* cue, Callback& cb);

    Callback _callbackYes;
    Callback _callbackNo;
};

// "★ rare　shortDetail　name" of a card, as the pickup popups list princes.
std::string pickupPrinceLine(std::int64_t cardId);
