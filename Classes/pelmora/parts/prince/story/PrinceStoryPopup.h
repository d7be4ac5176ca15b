#pragma once
// A part laid in layouts with a receive and a close button: a press turns the button off, runs
// its callback with the part and plays the closing timeline, after which the part removes itself.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class PrinceStoryPopup : public PartsBase {
public:
    using Callback = std::function<void(PrinceStoryPopup*)>;

    static PrinceStoryPopup* create();
    const char* getTypeName() const override { return "PrinceStoryPopup"; }

    Callback getCallbackOnRecieve() const { return callbackOnRecieve; }
    void setCallbackOnRecieve(Callback f) { callbackOnRecieve = std::move(f); }
    Callback getCallbackOnClose() const { return callbackOnClose; }
    void setCallbackOnClose(Callback f) { callbackOnClose = std::move(f); }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

private:
    Callback callbackOnRecieve;
    Callback callbackOnClose;
};
