#pragma once
// A memory piece's description with the princes related to it; the frame follows the
// height of the description around its centre.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MemopiDetailPopup : public PartsBase {
public:
    using Callback = std::function<void(MemopiDetailPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/memopi/MemopiDetailPopup";
    static constexpr const char* kNodeName = "pelmora-popup-MemopiDetailPopup";

    static MemopiDetailPopup* createPopup();
    const char* getTypeName() const override { return "MemopiDetailPopup"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    virtual Callback getCallbackOnClosed() const { return callbackOnClosed; }
    virtual void setCallbackOnClosed(Callback callback) { callbackOnClosed = std::move(callback); }

    void setDispData(long memoryPieceId);
    void keyBackClicked();

private:
    Callback callbackOnClosed;
};
