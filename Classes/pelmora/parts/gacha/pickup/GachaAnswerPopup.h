#pragma once
// A yes/no popup of the pickup and dream pickers: yes and no each run once and close it;
// the back key and a touch outside the window answer no.
#include <functional>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

class GachaAnswerPopup : public AbstractPopupBase {
public:
    using Callback = std::function<void()>;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setCallbackYes(Callback cb) { _callbackYes = std::move(cb); }
    void setCallbackNo(Callback cb) { _callbackNo = std::move(cb); }
    void onClickYes(engine::Ref* sender, unsigned int event);
    void onClickNo(engine::Ref* sender, unsigned int event);
    void onTouchedOutOfFrame() override { onKeyBackClicked(nullptr); }
    void onKeyBackClicked(engine::Event*) override { onClickNo(nullptr, 32); }
    void onCompletedOpen() override {}
    void onCompletedClose() override { removeFromParent(); }

private:
    void answer(const char* cue, Callback& cb);

    Callback _callbackYes;
    Callback _callbackNo;
};
