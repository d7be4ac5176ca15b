/*
 * Holds an OK and a cancel callback and calls the matching one on a button press; the back key
 * takes the cancel path.
 */
#pragma once
// A plain OK and cancel popup of the present box.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class PresentUpperLimitPopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/present/PresentUpperLimitPopup";
    using Callback = std::function<void()>;

    // Leaves its parent when its close animation has ended.
    static PresentUpperLimitPopup* createFromFile();
    const char* getTypeName() const override { return "PresentUpperLimitPopup"; }
    void onEnter() override { PelmoraBaseNode::onEnter(); }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // The handler ignores both arguments, so a null sender is fine here.
    void execBackKey() override { onClickedCancelButton(nullptr, 0); }

    void setCallbackOnOk(const Callback& f) { _onOk = f; }
    void setCallbackOnCancel(const Callback& f) { _onCancel = f; }
    void onClickedOkButton(engine::Ref*, unsigned int) {
        // An unset callback makes the press do nothing. The popup does not hide itself here, so
        // that is up to the callback.
        if (_onOk) _onOk();
    }
    void onClickedCancelButton(engine::Ref*, unsigned int) {
        if (_onCancel) _onCancel();
    }

private:
    Callback _onOk, _onCancel;
};
