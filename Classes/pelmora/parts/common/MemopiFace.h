/*
 * Declares an icon part whose taps are reported through two replaceable callbacks. An owner
 * creates the face, sets its data and callbacks, and receives the tapped face as the argument, so
 * one function can serve a whole list of them.
 */
#pragma once
// The medium memory-piece icon of reward lists and popups: picture, gradation,
// information and icon buttons, each with its own callback.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MemopiFace : public PartsBase {
public:
    using Callback = std::function<void(MemopiFace*)>;

    // The face is autoreleased: add it to a parent or retain it to keep it.
    static MemopiFace* create();
    const char* getTypeName() const override { return "MemopiFace"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual Callback getCallbackInfo() const { return m_callbackInfo; }
    virtual void setCallbackInfo(Callback callback) { m_callbackInfo = std::move(callback); }
    virtual Callback getCallbackIcon() const { return m_callbackIcon; }
    virtual void setCallbackIcon(Callback callback) { m_callbackIcon = std::move(callback); }

    void setDispData(std::int64_t memoryPieceId, bool isGrayOut);
    void setGradationVisible(bool visible);
    void setInfoButtonVisible(bool visible);

    void btnInfo(engine::Ref* sender, unsigned int event);

private:
    void btnIcon(engine::Ref* sender, unsigned int event);
    // Both start empty, and an empty one leaves its button without effect.
    Callback m_callbackInfo;
    Callback m_callbackIcon;
};
