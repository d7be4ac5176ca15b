#pragma once
// The invitation code with a copy button and an OK button; OK runs its callback once and
// plays the "end" timeline, after which the part removes itself.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class FriendReviewPopup : public PartsBase {
public:
    using Callback = std::function<void(FriendReviewPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/friend/FriendReviewPopup";

    static FriendReviewPopup* create();
    const char* getTypeName() const override { return "FriendReviewPopup"; }

    void completedAnimationSequenceNamed(const char* name) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual void setDispData(const std::string& text);
    virtual Callback getCallbackOnOk() const { return _onOk; }
    virtual void setCallbackOnOk(Callback f) { _onOk = std::move(f); }
    virtual Callback getCallbackOnCopy() const { return _onCopy; }
    virtual void setCallbackOnCopy(Callback f) { _onCopy = std::move(f); }

private:
    Callback _onOk;
    Callback _onCopy;
};
