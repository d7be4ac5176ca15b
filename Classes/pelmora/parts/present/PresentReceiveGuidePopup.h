#pragma once
// The guide shown when presents were not received because the card box is full: expand the
// card box, receive into a prince warehouse (three-option form only) or go to the princes;
// a tap outside the window cancels, once.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class PresentReceiveGuidePopup : public PartsBase {
public:
    enum OptionMode { kThreeOptions = 0, kTwoOptions = 1 };
    using Callback = std::function<void(PresentReceiveGuidePopup*)>;

    static PresentReceiveGuidePopup* createPopup(int mode);
    const char* getTypeName() const override { return "PresentReceiveGuidePopup"; }

    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    // Runs "end"; a layout without it closes at once.
    void hide(float delay) override;

    virtual Callback getCallbackOnExpand() const { return _onExpand; }
    virtual void setCallbackOnExpand(Callback f) { _onExpand = std::move(f); }
    virtual Callback getCallbackOnPrince() const { return _onPrince; }
    virtual void setCallbackOnPrince(Callback f) { _onPrince = std::move(f); }
    virtual Callback getCallbackOnWarehouse() const { return _onWarehouse; }
    virtual void setCallbackOnWarehouse(Callback f) { _onWarehouse = std::move(f); }
    virtual Callback getCallbackOnCancel() const { return _onCancel; }
    virtual void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }
    virtual Callback getCallbackOnClosed() const { return _onClosed; }
    virtual void setCallbackOnClosed(Callback f) { _onClosed = std::move(f); }

    void onClickedExpandButton(engine::Ref*, unsigned int) { call(_onExpand); }
    void onClickedPrinceButton(engine::Ref*, unsigned int) { call(_onPrince); }
    void onClickedCancel();
    void invokeButtonEventCancel() { onClickedCancel(); }

private:
    void onClickedWarehouseButton(engine::Ref*, unsigned int) { call(_onWarehouse); }
    void call(const Callback& f) {
        if (f) f(this);
    }
    void closed();

    Callback _onExpand, _onPrince, _onWarehouse, _onCancel, _onClosed;
    bool _closed = false;
};
