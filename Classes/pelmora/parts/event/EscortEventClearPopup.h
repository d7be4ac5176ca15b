#pragma once
// The popup at the end of an escort story: the still's name, and next or close. A press
// disables its button, calls the owner's callback, then runs the "end" timeline; the owner
// removes the popup. It answers one press: the other button does nothing while it closes.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class EscortEventClearPopup : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/escort/EscortEventClearPopup";
    static constexpr const char* kName = "EscortEventClearPopup";
    using Callback = std::function<void()>;

    static EscortEventClearPopup* create() { return engine::createAutoreleased<EscortEventClearPopup>(); }
    ~EscortEventClearPopup() override = default;
    const char* getTypeName() const override { return "EscortEventClearPopup"; }

    void onEnter() override { PartsBase::onEnter(); }
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    virtual Callback getCallbackOnClose() const { return _onClose; }
    virtual void setCallbackOnClose(Callback callback) { _onClose = std::move(callback); }
    virtual Callback getCallbackOnNext() const { return _onNext; }
    virtual void setCallbackOnNext(Callback callback) { _onNext = std::move(callback); }

    void setDispData(int stillId);

private:
    Callback _onClose;
    Callback _onNext;
};
