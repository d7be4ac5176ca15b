/*
 * Declares a popup that holds one callback for OK and one for back and keeps no other state. The
 * opener sets both after createPopup; the click handlers only run them, and the back key ends in
 * the back callback.
 */
#pragma once
// The notice before an account deletion: OK and back. The opener's callbacks decide
// what follows and close the popup.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class DeleteUserAccountAttentionPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void()>;
    static constexpr const char* kLayout = "ccbi/parts/startup/DeleteUserAccountAttentionPopup";

    static DeleteUserAccountAttentionPopup* createPopup();
    const char* getTypeName() const override { return "DeleteUserAccountAttentionPopup"; }

    void execBackKey() override;
    // Returns a copy, so a caller can wrap the present callback in a new one and set that without
    // losing the old action.
    virtual Callback getCallbackOnOk() const { return _onOk; }
    virtual void setCallbackOnOk(Callback callback) { _onOk = std::move(callback); }
    virtual Callback getCallbackOnBack() const { return _onBack; }
    virtual void setCallbackOnBack(Callback callback) { _onBack = std::move(callback); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedBackButton(engine::Ref* sender, unsigned int event);

private:
    Callback _onOk;
    Callback _onBack;
};
