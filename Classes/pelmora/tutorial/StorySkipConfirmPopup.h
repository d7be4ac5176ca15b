#pragma once
// The tutorial reader's question before a story is skipped: the right button skips, the left
// one goes back to the story. One answer only; the caller's callbacks close it.
#include <functional>

#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class StorySkipConfirmPopup : public PelmoraPopupBase {
public:
    using Callback = std::function<void(StorySkipConfirmPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/tutorial/StorySkipConfirmPopup";
    static constexpr const char* kNodeName = "pelmora-popup-StorySkipConfirmPopup";

    static StorySkipConfirmPopup* create();
    // Null (logged) when the layout cannot be read.
    static StorySkipConfirmPopup* createPopup();
    const char* getTypeName() const override { return "StorySkipConfirmPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void setCallbackRightButton(Callback callback) { _onRight = std::move(callback); }
    void setCallbackLeftButton(Callback callback) { _onLeft = std::move(callback); }
    void onClickedRightButton(engine::Ref* sender, unsigned int event);
    void onClickedLeftButton(engine::Ref* sender, unsigned int event);

private:
    void answer(const Callback& callback);
    Callback _onRight;
    Callback _onLeft;
    bool _answered = false;
};
