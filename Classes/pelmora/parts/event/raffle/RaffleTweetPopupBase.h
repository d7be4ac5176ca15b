#pragma once
// The double chance's popups: they show what they are given and report OK and cancel through
// their callbacks, only while open. Sounds and closing are the owner's.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/layout/LayoutInterfaces.h"

class RaffleTweetPopupBase : public PelmoraPopupBase, public engine::LayoutNodeLoaderListener {
public:
    using Callback = std::function<void()>;

    void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    void setCallbackOnCancel(Callback f) { _onCancel = std::move(f); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

protected:
    // Runs the callback when the popup takes presses now.
    void pressed(const Callback& callback);
    virtual bool takesPresses() const { return isOpen(); }

private:
    Callback _onOk;
    Callback _onCancel;
};
