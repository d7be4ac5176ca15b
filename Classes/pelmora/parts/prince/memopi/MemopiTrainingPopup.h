#pragma once
// Asks before a memory-piece training is sent; without enough gold it offers the way to
// more gold instead. One press ends it: the callback runs, then it closes and removes itself.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MemopiTrainingPopup : public PartsBase {
public:
    using Callback = std::function<void(MemopiTrainingPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/memopi/MemopiTrainingPopup";
    static constexpr const char* kNodeName = "pelmora-popup-MemopiTrainingPopup";
    static MemopiTrainingPopup* create();
    ~MemopiTrainingPopup() override = default;
    const char* getTypeName() const override { return "MemopiTrainingPopup"; }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    void setDispData(bool isNotEnoughGold, const Callback& onDecide, const Callback& onCancel,
                     const Callback& onLackOfGold);
    // The back key acts as the left (cancel) button.
    void keyBackClicked();

private:
    Callback callbackOnDecide;
    Callback callbackOnCancel;
    Callback callbackOnLackOfGold;
    bool _pressed = false;
};
