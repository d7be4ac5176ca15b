/*
 * Declares a popup with a single callback, which receives the popup itself. The owner sets it
 * after createPopup, and the OK handler takes it out of the member when pressed.
 */
#pragma once
// A one-button explanation of tracking: OK and the back key run the callback once
// and close the popup.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class TrackingExplanationPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void(TrackingExplanationPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/startup/TrackingExplanationPopup.ccbi";

    // Null when the layout cannot be read or its root is of another type.
    static TrackingExplanationPopup* createPopup();
    const char* getTypeName() const override { return "TrackingExplanationPopup"; }

    void execBackKey() override;
    // Empty before a callback is set and again once OK has been pressed.
    virtual Callback getCallbackOnOk() const { return _onOk; }
    virtual void setCallbackOnOk(Callback callback) { _onOk = std::move(callback); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOk(engine::Ref* sender, unsigned int event);

private:
    Callback _onOk;
};
